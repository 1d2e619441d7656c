#pragma once

#include <vector>

#include "engine/draw/mesh.h"

namespace hexpour {

struct BuildingPart {
  Mesh mesh;
  Vec3 at{0};
  // Seconds for a turn about its z axis; 0 for a part that stands still.
  float turnTime = 0;
};

// The parts of each building in building order, in the order of the template. Their fronts face -z.
const std::vector<std::vector<BuildingPart>>& BuildingParts();

// A white step of a foundation, which stands on its origin.
inline constexpr float kFoundationStep = 0.2f;
const Mesh& FoundationMesh();

}  // namespace hexpour
