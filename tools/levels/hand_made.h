#pragma once

#include "game/board/level_data.h"

namespace hexpour {

// Level 1 to kHandMadeLevelCount.
LevelData HandMadeLevel(int number);
LevelClassicModel EndlessTemplate();

}  // namespace hexpour
