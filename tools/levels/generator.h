#pragma once

#include "game/board/level_data.h"
#include "tools/levels/grid.h"

namespace hexpour {

// The level with this number, 1 to kLevelCount, always the same. Past the hand-made ones it is the first
// draft on one of `shapes` that is sound and that the reference player finds as hard as planned.
LevelData MakeLevel(int number, const std::vector<Shape>& shapes);

}  // namespace hexpour
