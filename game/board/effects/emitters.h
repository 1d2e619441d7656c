#pragma once

#include "engine/world/particle_system.h"

// The particles that the board's effects are mixed from. Sizes and speeds are in world units.
namespace hexpour {

Emitter Flash(float size);
Emitter Shockwave(float size);
Emitter Sparks(int count, float speed);
Emitter Puffs(int count);

// Particles on a new node, which face the camera and show over everything on the board.
ParticleSystem& AddBurst(Node& parent, std::vector<Emitter> emitters);

}  // namespace hexpour
