#pragma once

#include "tools/levels/grid.h"

namespace hexpour {

// Every tidy board that fits the view and is the same left and right of column 0. No two are alike, however
// they are turned or mirrored.
std::vector<Shape> TidyShapes();

}  // namespace hexpour
