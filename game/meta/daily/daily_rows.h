#pragma once

#include "game/foundation/data_config.h"
#include "game/meta/reward/reward.h"

namespace hexpour {

// The rows, in the order of DataConfig::TimeCDDaily. The first is free; each of the others takes a video.
enum class TypeDaily { Coinx5, Coinx15, Coinx25, InfinityLive15Min, Coinx35 };

inline constexpr Reward kDailyRewards[kDailyRows] = {
    {.coins = 5}, {.coins = 15}, {.coins = 25}, {.minutes = 15}, {.coins = 35}};

enum class DailyState { Free, CountingDown, Locked, Video, Done };

// The video rows open one after another, whatever becomes of the free one.
inline DailyState StateOfDailyRow(const DataConfig& player, int row) {
  const bool taken = !player.TimeCDDaily[row].empty();
  if (row == 0) return taken ? DailyState::CountingDown : DailyState::Free;
  if (taken) return DailyState::Done;
  return row > 1 && player.TimeCDDaily[row - 1].empty() ? DailyState::Locked : DailyState::Video;
}

}  // namespace hexpour
