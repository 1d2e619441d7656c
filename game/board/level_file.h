#pragma once

#include <stdexcept>
#include <string>

#include "game/board/level_data.h"

namespace hexpour {

// The levels start over after this many.
inline constexpr int kLevelCount = 500;
// The first levels are made by hand and have a folder of their own.
inline constexpr int kHandMadeLevelCount = 8;
inline constexpr std::string_view kClassicTemplatePath = "Levels/LevelClassic.json";
// The largest goal, counter or score that a level may hold: far beyond play, far from the integer limit.
inline constexpr int kMostCounted = 1'000'000'000;

// A level file that is missing, malformed or unsound. The message names the file.
class LevelError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// The asset that holds the level with this zero-based index.
std::string LevelPath(int index);

// Both throw LevelError. The level's goal is filled in but its lock counters are not started.
LevelData ReadLevel(const FileStore& assets, int index);
LevelClassicModel ReadClassicTemplate(const FileStore& assets);

// Throws JsonError, saying what is wrong, for a record that the board could not play safely: one read from
// an asset or from a saved file alike.
void CheckSound(const LevelData& level);
void CheckSound(const LevelClassicModel& model);
// The same without the stages, which are never taken from a saved file.
void CheckBoardAndScores(const LevelClassicModel& model);

}  // namespace hexpour
