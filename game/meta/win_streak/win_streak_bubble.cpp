// The bubble that shows what a locked chest holds.
#include <fmt/core.h>

#include "game/meta/win_streak/popup_win_streak.h"
#include "game/meta/win_streak/win_streak_control.h"

namespace hexpour {
namespace {

constexpr Vec2 kOverChest{1, 1.5f};
constexpr float kChestUnit = 72;  // canvas pixels
constexpr float kOvershoot = 2.1f, kRestScale = 2;
// A smaller bubble is still opening, and stays.
constexpr float kHidesFrom = 1.5f;
// How far above the camera a chest may stand with its bubble open.
constexpr float kHighestSteps = 0.6f;

struct BubbleLayout {
  Vec2 size;
  Vec2 items[kRewardKinds];
};

// By the number of items, from 1.
constexpr BubbleLayout kLayouts[kRewardKinds] = {
    {{0.7705927f, 1.178983f}, {{-0.3817605f, 0.778f}}},
    {{1.479652f, 1.178983f}, {{-1.00876f, 0.778f}, {-0.3817605f, 0.778f}}},
    {{2.052559f, 1.178983f}, {{-1.64f, 0.778f}, {-1.00876f, 0.778f}, {-0.3817605f, 0.778f}}},
    {{1.479652f, 1.942184f},
     {{-1.00876f, 1.544f}, {-0.3817605f, 1.544f}, {-0.976f, 0.746f}, {-0.3729943f, 0.746f}}},
    {{2.052559f, 1.942184f},
     {{-1.64f, 1.544f},
      {-1.00876f, 1.544f},
      {-0.3817605f, 1.544f},
      {-1.318f, 0.746f},
      {-0.7149972f, 0.746f}}},
};

}  // namespace

void WinStreakControl::ActiveBubble(bool on, UIButtonWorldChest* parent, const Reward& reward) {
  trfBubble->SetActive(on);
  if (!on) return;
  KillTweens(*trfBubble);
  MakeRoomAbove(*parent);
  trfBubble->SetParent(*parent, /*keepWorldPose=*/false);
  trfBubble->SetLocalPosition(Vec3(kOverChest * kChestUnit, 0));
  trfBubble->SetLocalScale(0);
  Animate(*trfBubble).Scale(kOvershoot, 0.25f).OnComplete([this] {
    Animate(*trfBubble).Scale(kRestScale, 0.15f);
  });

  const struct {
    Node& view;
    Text& label;
    int amount;
  } items[] = {{*trfCoin, *txtCoin, reward.coins},
               {*trfLive, *txtLive, reward.minutes},
               {*trfHammer, *txtHammer, reward.hammers},
               {*trfGlove, *txtGlove, reward.gloves},
               {*trfRefresh, *txtRefresh, reward.refreshes}};
  const BubbleLayout& layout = kLayouts[reward.Items().size() - 1];
  trfBubble->SetSizeDelta(layout.size * kBubbleUnit);
  int shown = 0;
  for (const auto& [view, label, amount] : items) {
    view.SetActive(amount > 0);
    if (amount <= 0) continue;
    view.SetAnchoredPosition(layout.items[shown++] * kBubbleUnit);
    label.SetText(&label == txtLive ? fmt::format("{} Mins", amount) : fmt::format("x{}", amount));
  }
}

// Scrolls a high chest down, so that the window does not cover its bubble.
void WinStreakControl::MakeRoomAbove(const UIButtonWorldChest& chest) {
  Popup_WinStreak& window = *Popup_WinStreak::Instance();
  const float lowest = (chest.valueReward * kWinsPerStreakChest - kHighestSteps) / kStreakSteps;
  if (!window.CanHide || GetValue() >= lowest) return;
  Animate(*trfBubble).Value(GetValue(), lowest, 0.3f, [&window](float value) {
    window.SetValueScrollBar(value);
  });
}

void WinStreakControl::HideBubble() {
  if (trfBubble->LocalScale().x > kHidesFrom) ActiveBubble(false);
}

}  // namespace hexpour
