#pragma once

#include <optional>

#include "game/board/level_data.h"

// The saved files that hold a board: the level in progress and the endless mode.
namespace hexpour {

// None when no level is in progress. One whose `Level` is 0 is unchecked, and is not to be resumed.
std::optional<LevelData> LoadLevelSession();
void SaveLevelSession(const std::optional<LevelData>& level);

// The saved board and scores with the template's stages, or else the template. Throws LevelError.
LevelClassicModel LoadClassicModel();
void SaveClassicModel(const LevelClassicModel& model);

}  // namespace hexpour
