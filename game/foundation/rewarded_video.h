#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace hexpour {

// What a video is watched for, in the words of those who are told of it.
struct RewardedVideo {
  // For the ads service.
  std::string_view adPlacement;
  // For analytics.
  std::string_view placement, itemType, itemId;
  // Where analytics is told that `coins` were earned; empty for a video that pays in something else.
  std::string_view earnedAt;
  int coins = 0;
};

// Plays a video and keeps the books on it. `reward` runs if it is watched to its end and `owner` still
// exists.
void PlayRewardedVideo(Object& owner, const RewardedVideo& video, Action reward);

}  // namespace hexpour
