#pragma once

#include "app/application.h"

namespace hexpour {

// Builds the kit with its test panels, and no game, in the current run. `launch` outlives it.
void BuildTestScene(const Launch& launch);

}  // namespace hexpour
