/*
 * Turns the events fed by the host into one steady state per frame. Pointer changes wait in a
 * queue, which BeginFrame works through up to the first press or release, while keys and text
 * gather in `next_` and are handed over whole. Interrupt and Resume carry an owed release across a
 * pause.
 */
#include "engine/device/input.h"

#include <utility>

namespace hexpour {

void InputState::FeedKey(Key key, bool down) {
  heldKeys_ = down ? heldKeys_ | Bit(key) : heldKeys_ & ~Bit(key);
  if (!down) return;
  next_.keys.push_back(key);
  if (key == Key::Backspace) next_.typed += '\b';
}

void InputState::ReleaseAll() {
  // Drops the changes still waiting; the cancel counts as a release only if the pointer is held.
  queue_.assign({{Change::Cancel, position_}});
  heldKeys_ = 0;
}

void InputState::Interrupt() {
  // One cover may follow another before the game has had a frame.
  releaseMissed_ = std::exchange(releaseDue_, false) || held_ || up_;
  ReleaseAll();
}

void InputState::Resume() {
  releaseDue_ = std::exchange(releaseMissed_, false) || held_;
  // What the cover took in this frame is not the game's.
  down_ = up_ = held_ = false;
  frame_ = {};
}

void InputState::BeginFrame() {
  frame_ = std::exchange(next_, {});
  down_ = false;
  // An owed release takes this frame for itself: with `up_` set, the loop below leaves the queue
  // for the next frame.
  up_ = cancelled_ = std::exchange(releaseDue_, false);
  const Vec2 before = position_;
  stirred_ =
      held_ || heldKeys_ || !frame_.keys.empty() || !frame_.typed.empty() || frame_.wheel != 0 ||
      std::ranges::any_of(queue_, [](const PointerChange& item) { return item.change != Change::Cancel; });
  while (!queue_.empty() && !down_ && !up_) {
    const auto [change, point] = queue_.front();
    queue_.pop_front();
    position_ = point;
    if (change == Change::Move) continue;
    down_ = change == Change::Down && !held_;
    up_ = change != Change::Down && held_;
    cancelled_ = up_ && change == Change::Cancel;
    held_ = change == Change::Down;
  }
  // A finger may land far from the last position, and that jump must not count as a drag.
  delta_ = down_ ? Vec2(0) : position_ - before;
}

}  // namespace hexpour
