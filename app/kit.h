#pragma once

#include "app/application.h"
#include "engine/scene/node.h"

namespace hexpour {

// Adds the kernel with its services, and the kit's own screens. `scene` is still under construction.
void AddKit(Node& scene, const Launch& launch);

}  // namespace hexpour
