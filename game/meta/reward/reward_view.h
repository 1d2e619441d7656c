#pragma once

#include "game/meta/reward/reward.h"
#include "game/theme/widgets.h"

namespace hexpour {

// As theme::Icon takes it.
std::string_view RewardIcon(RewardKind kind);
// "x3", or "15m".
std::string AmountText(const RewardItem& item);

struct RewardItemsOptions {
  Vec2 at{0};
  Vec2 anchor = theme::kCentre;
  // The items shrink to fit this.
  float width = 600;
  float iconSize = 130;
};
// A centred row of the reward's icons, each with its amount at its foot. It is about 1.2 icons high.
Node& RewardItems(Node& parent, const Reward& reward, const RewardItemsOptions& options = {});

// The items on a cream speech bubble, as wide as they need. Its origin is the tip of its tail, which points
// down and lies `shift` to the left of the bubble's middle.
Node& RewardBubble(Node& parent, std::string name, const Reward& reward, Vec2 tip, float shift = 0);

}  // namespace hexpour
