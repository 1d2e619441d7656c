#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/enumeration.h"

namespace hexpour {

HEXPOUR_ENUM(Key, Escape, Return, Backspace, Space, A, S);

// The pointer (mouse or first finger) and the keys, as they stand for one frame.
class InputState {
 public:
  Vec2 PointerPosition() const { return position_; }
  Vec2 PointerDelta() const { return delta_; }
  // The pointer went down in this frame; is down; went up in this frame.
  bool PointerDown() const { return down_; }
  bool PointerHeld() const { return held_; }
  bool PointerUp() const { return up_; }
  // The release was not the player's own: focus was lost, or something covered the game.
  bool PointerCancelled() const { return cancelled_; }
  float Wheel() const { return frame_.wheel; }

  bool KeyDown(Key key) const { return std::ranges::count(frame_.keys, key) > 0; }
  bool KeyHeld(Key key) const { return KeyDown(key) || (heldKeys_ & Bit(key)); }
  // What was typed in this frame, in order, with '\b' for each backspace.
  const std::string& Typed() const { return frame_.typed; }
  // The player did something in this frame, or holds the pointer or a key down.
  bool Stirred() const { return stirred_; }

  // A text field has the keyboard: the host delivers text, and shortcuts keep quiet.
  bool IsTyping() const { return typing_; }
  void SetTyping(bool typing) { typing_ = typing; }

  // The host's side. Points are screen points; all of it takes effect with the next frame.
  void FeedPointerDown(Vec2 point) { queue_.push_back({Change::Down, point}); }
  void FeedPointerMove(Vec2 point) { queue_.push_back({Change::Move, point}); }
  void FeedPointerUp(Vec2 point) { queue_.push_back({Change::Up, point}); }
  void FeedWheel(float notches) { next_.wheel += notches; }
  void FeedKey(Key key, bool down);
  void FeedText(std::string_view text) { next_.typed += text; }

  // Lets go of the pointer and the keys on the player's behalf.
  void ReleaseAll();
  // The game stops getting frames, and later gets them again: it then sees the release that it missed.
  void Interrupt();
  void Resume();
  // Takes in what was fed. A frame sees one press or one release, so that a quick tap is never missed.
  void BeginFrame();

 private:
  enum class Change { Down, Move, Up, Cancel };
  struct PointerChange {
    Change change;
    Vec2 point;
  };
  struct Strokes {
    std::vector<Key> keys;
    std::string typed;
    float wheel = 0;
  };

  static unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

  std::deque<PointerChange> queue_;
  Vec2 position_{0}, delta_{0};
  bool down_ = false, held_ = false, up_ = false, cancelled_ = false;
  Strokes frame_, next_;
  unsigned heldKeys_ = 0;
  bool typing_ = false;
  bool stirred_ = false;
  bool releaseMissed_ = false, releaseDue_ = false;
};

InputState& Input();

}  // namespace hexpour
