#pragma once

#include <optional>

#include "game/board/level_data.h"
#include "tools/levels/course.h"
#include "tools/levels/grid.h"

namespace hexpour {

// A random level on this shape with all that the plan asks for, its locks and stacks set out symmetrically;
// none if they find no room. Nobody has played it yet.
std::optional<LevelData> DraftLevel(int number, const Plan& plan, const Shape& shape, Random& random);

}  // namespace hexpour
