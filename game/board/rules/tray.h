#pragma once

#include <array>
#include <span>

#include "engine/core/random.h"
#include "game/board/level_data.h"

namespace hexpour {

inline constexpr int kTraySize = 3;
// Where the tutorial points the very first piece.
inline constexpr int kTutorialSlot = 5;

using Tray = std::array<HexaData, kTraySize>;

// The scripted pieces that open the first level.
Tray TutorialTray(const LevelData& level);
// Random pieces for a numbered level in which `progress` tiles have been collected.
Tray DealTray(const LevelData& level, int progress, Random& random);
// Random pieces for the endless mode.
Tray DealTray(const LevelClassicModel& model, int score, Random& random);

const LevelClassicData& StageAt(const LevelClassicModel& model, int score);

// One of the first `countColor` colours, or of them all for a count under two. With `isReduce` it differs
// from `reduceColor`, unless no other is in play.
HexaColor GetColorRandom(HexaColor reduceColor, std::span<const HexaColor> lisColors, int countColor,
                         bool isReduce, Random& random);

}  // namespace hexpour
