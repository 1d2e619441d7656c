/*
 * Draws a reward as a row of icons with amounts, either bare or on a speech bubble. The row takes
 * its items from the reward itself, so kinds with nothing to pay leave no gap. The bubble works
 * out its width from the same spacing as the row, which keeps the icons at full size inside it.
 */
#include "game/meta/reward/reward_view.h"

#include <fmt/core.h>

namespace hexpour {
namespace {

// From one item to the next, in icons.
constexpr float kPitch = 1.12f;

}  // namespace

std::string_view RewardIcon(RewardKind kind) {
  // Indexed by RewardKind, so the order must follow the enum.
  constexpr std::string_view kIcons[kRewardKinds] = {"coin", "hammer", "glove", "refresh", "heart_infinite"};
  return kIcons[static_cast<int>(kind)];
}

std::string AmountText(const RewardItem& item) {
  return item.kind == RewardKind::Minutes ? fmt::format("{}m", item.amount) : fmt::format("x{}", item.amount);
}

Node& RewardItems(Node& parent, const Reward& reward, const RewardItemsOptions& options) {
  Node& row = theme::Box(parent, "", {.at = options.at, .anchor = options.anchor});
  const std::vector<RewardItem> items = reward.Items();
  const float count = static_cast<float>(items.size());
  // With the defaults, four items keep the full pitch of 145.6, while five shrink to 600 / 5 = 120
  // and icons of about 107. The lower bound of 1 avoids a division by zero for an empty reward,
  // which gives an empty row.
  const float pitch = std::min(options.iconSize * kPitch, options.width / std::max(count, 1.0f));
  const float size = pitch / kPitch;
  // Puts the middle of the row at 0: three items start one pitch to the left.
  float x = -pitch * (count - 1) / 2;
  for (const RewardItem& item : items) {
    theme::Icon(row, RewardIcon(item.kind), {.at = {x, size * 0.1f}, .size = size});
    theme::Title(row, "",
                 {.at = {x, -size * 0.42f},
                  .box = {pitch, 0},
                  .size = std::max(size * 0.38f, 36.0f),
                  .text = AmountText(item)});
    x += pitch;
  }
  return row;
}

Node& RewardBubble(Node& parent, std::string name, const Reward& reward, Vec2 tip, float shift) {
  constexpr float kIcon = 104, kHeight = 176, kTail = 28;
  const float width = static_cast<float>(reward.Items().size()) * kIcon * kPitch;
  Node& bubble = theme::Box(parent, std::move(name), {.at = tip});
  // The tail is a square turned by 45 degrees, of which the plate hides the upper part.
  const auto tail = [&bubble](float size, Color color) {
    theme::Panel(bubble, {.at = {0, kTail + 6}, .size = Vec2(size), .color = color, .radius = 6})
        .GetNode()
        .SetLocalEulerAngles({0, 0, 45});
  };
  tail(52, theme::kInk);
  Node& plate = theme::Panel(bubble, {.at = {shift, kTail + kHeight / 2},
                                      .size = {width + 56, kHeight},
                                      .color = theme::kCream,
                                      .radius = 44,
                                      .outlined = true});
  // Drawn after the plate, the smaller cream square covers the plate's outline where the tail
  // joins and leaves a rim of the larger ink square around the tip.
  tail(40, theme::kCream);
  RewardItems(plate, reward, {.at = {0, 4}, .width = width, .iconSize = kIcon});
  return bubble;
}

}  // namespace hexpour
