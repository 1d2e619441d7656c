#pragma once

#include "engine/draw/mesh.h"

// The measures and meshes of what lies on the board. Radii run to a hexagon's corner.
namespace hexpour {

// Slots of this radius touch.
inline constexpr float kSlotRadius = 1.2124f;
inline constexpr float kBaseRadius = 1.42f;
inline constexpr float kTileRadius = 1.07f;
inline constexpr float kTileHeight = 0.3f;
// The heights of a slot's face, and of the ground that the board stands on.
inline constexpr float kSlotTop = kTileHeight / 2;
inline constexpr float kGroundHeight = -0.55f;
// How far the board camera looks down.
inline constexpr float kCameraPitch = 53;

Outline RoundedHexagon(float radius, float rounding, int steps = 2);

// A tile is centred on its origin and alike on both faces, since a pour turns it over.
const Mesh& TileMesh();
const Mesh& RoundTileMesh();
const Mesh& SlotMesh();
// The dark bed of one slot; neighbouring ones run together into the board's base.
const Mesh& BaseMesh();

}  // namespace hexpour
