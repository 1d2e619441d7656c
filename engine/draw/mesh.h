#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace hexpour {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Color color;  // multiplies the material's
};

// Triangles that wind clockwise seen from outside. The renderer knows a mesh by its address, so a mesh that
// is drawn is a constant that lasts as long as the program.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  // For a mesh that is stacked and seen from above: what still shows of it while another of its kind lies
  // `stackStep` higher.
  const Mesh* covered = nullptr;
  float stackStep = 0;

  // Adds another mesh, moved, turned, scaled and tinted.
  Mesh& Append(const Mesh& part, Vec3 position, Vec3 angles = Vec3(0), Vec3 scale = Vec3(1),
               Color tint = kWhite);
};

// A point of an outline on the x-z plane, with the direction that faces outward there.
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

// A ring of a swept shape: the outline at a height, drawn in by `inset`.
struct Ring {
  float y = 0;
  float inset = 0;
  float slope = 0;  // of the normal, in degrees: -90 faces down, 0 outward, 90 up
  Color color = kWhite;
};

// The corners of a regular polygon, anticlockwise from the x axis.
std::vector<Vec2> RegularPolygon(int sides, float radius);
// A convex anticlockwise polygon with each corner rounded in `steps` steps.
Outline RoundCorners(std::span<const Vec2> corners, float radius, int steps);
Outline Circle(float radius, int sides);

// Sweeps an outline through the rings, bottom first.
Mesh SweepOpen(const Outline& outline, std::span<const Ring> rings);
// The same with both ends closed.
Mesh Sweep(const Outline& outline, std::span<const Ring> rings);
// A box centred on the origin, with bevelled edges.
Mesh BevelledBox(Vec3 size, float bevel);

}  // namespace hexpour
