#pragma once

#include <array>
#include <vector>

#include "engine/run.h"
#include "engine/ui/text.h"
#include "game/meta/win_streak/streak_rules.h"
#include "game/meta/win_streak/ui_button_world_chest.h"

namespace hexpour {

// The tower: a world of its own, whose camera draws over the game's interface. It starts hidden.
class WinStreakControl : public Component, public PressHandler, public DragHandler, public WheelHandler {
 public:
  static constexpr int kLayer = 2;
  static constexpr int kSortingOrder = 20;
  // The camera's way, in the world.
  static constexpr float kBottom = -15, kHeight = 215;
  // The tower is drawn in canvas pixels.
  static constexpr float kPixelsPerUnit = 46;
  static constexpr float kStepPixels = kHeight / kStreakSteps * kPixelsPerUnit;
  static constexpr float kBarScalePerStep = 3.2f;

  static Ref<WinStreakControl>& Instance() { return PerRun<Ref<WinStreakControl>>(); }

  // The camera's height, from 0 at the foot to 1 at the top.
  void SetValue(float value);
  float GetValue() const { return (trfCamera->LocalPosition().y - kBottom) / kHeight; }

  // A new event: the camera sweeps down the dark tower.
  void ShowIntro(Action done);
  void ShowWindowNewOpen() { LightWindow(0); }
  // The tower as it was last seen, and the climb from there.
  void SetOldOpen();
  void ShowAnimOpen(Action done);
  void ClearWindow();

  // What a locked chest holds: win_streak_bubble.cpp.
  void ActiveBubble(bool on, UIButtonWorldChest* parent = nullptr, const Reward& reward = {});
  void HideBubble();
  bool IsActiveBubble() const { return trfBubble->ActiveSelf(); }

  void OnPointerClick(const PointerEvent&) override { HideBubble(); }
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Ref<Node> trfCamera;
  // From step 0 up.
  std::vector<Ref<Image>> sprWindowns;
  std::vector<Ref<ParticleSystem>> vfxWindowns;
  // Lit and unlit.
  std::array<Sprite, 2> sprWindownOnOff;
  // Taken, ready and locked.
  std::array<Sprite, 3> sprRewardOnOffLock;
  std::vector<Ref<Image>> sprRewards;
  std::vector<Ref<UIButtonWorldChest>> btnChests;
  Ref<Node> trfProcess;
  // The player's balloon, which rides at the tip of the bar.
  Ref<Node> trfAnim;
  Ref<Image> imgAvatar;

  Ref<Node> trfBubble, trfCoin, trfLive, trfHammer, trfGlove, trfRefresh;
  Ref<Text> txtCoin, txtLive, txtHammer, txtGlove, txtRefresh;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { CancelPending(); }

  Tween Travel(int from, int to, float seconds);
  void ShowHeight(float steps);
  void Reach(int step);
  void LightWindow(int step);
  void ScrollBy(float units);
  void MakeRoomAbove(const UIButtonWorldChest& chest);
};

void BuildView(WinStreakControl& tower);

// Canvas pixels to one unit of the bubble's measures. The bubble's lower right corner is its origin.
inline constexpr float kBubbleUnit = 98;

}  // namespace hexpour
