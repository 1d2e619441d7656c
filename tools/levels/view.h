#pragma once

#include "tools/levels/grid.h"

namespace hexpour {

// The slots' middles as the game places them, centred on their mean.
std::vector<Vec2> CentredPositions(const Shape& shape);

// Whether the board is wholly on the screen, below the top bar and behind the tray, on every screen shape.
bool FitsTheView(const Shape& shape);

}  // namespace hexpour
