#pragma once

#include "app/application.h"

namespace hexpour {

// Builds the game's scene in the current run. `launch` outlives it.
void BuildMainScene(const Launch& launch);

}  // namespace hexpour
