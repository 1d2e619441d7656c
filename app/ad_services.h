#pragma once

#include "app/application.h"
#include "engine/scene/node.h"

namespace hexpour {

// Puts the ads manager and its adapters under the kernel's node, and the service that they use beside it.
void AddAdServices(Node& kernel, const Launch& launch);

}  // namespace hexpour
