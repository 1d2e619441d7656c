/*
 * Builds triangle meshes by pushing an outline on the x-z plane through a stack of rings. Each
 * ring adds one vertex per outline point, so triangles are addressed as a ring's first index plus
 * the point's place in the outline. Sweep closes the ends of what SweepOpen builds, and Append
 * merges finished parts. Indices have 16 bits, which limits a mesh to 65536 vertices.
 */
#include "engine/draw/mesh.h"

namespace hexpour {
namespace {

// Returns the index of its first vertex.
int AddRing(Mesh& mesh, const Outline& outline, const Ring& ring, float slope) {
  const int first = static_cast<int>(mesh.vertices.size());
  const Vec2 tilt = Direction(slope);
  for (const auto& [point, normal] : outline) {
    // On an outline from RoundCorners, an inset equal to the radius draws each arc together into
    // its centre.
    const Vec2 at = point - normal * ring.inset;
    mesh.vertices.push_back(
        {{at.x, ring.y, at.y}, {normal.x * tilt.x, tilt.y, normal.y * tilt.x}, ring.color});
  }
  return first;
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
  for (const int index : {a, b, c}) mesh.indices.push_back(static_cast<uint16_t>(index));
}

}  // namespace

Mesh& Mesh::Append(const Mesh& part, Vec3 position, Vec3 angles, Vec3 scale, Color tint) {
  const Quat rotation = Euler(angles);
  // Indices go in before the vertices, while vertices.size() is still the place of the part's
  // first vertex.
  for (const uint16_t index : part.indices) indices.push_back(static_cast<uint16_t>(vertices.size() + index));
  for (const MeshVertex& vertex : part.vertices) {
    // Normals are divided by the scale, not multiplied, to stay perpendicular to a surface that is
    // stretched unevenly. No part of the scale may be zero.
    vertices.push_back({position + rotation * (vertex.position * scale),
                        rotation * glm::normalize(vertex.normal / scale), vertex.color * tint});
  }
  return *this;
}

std::vector<Vec2> RegularPolygon(int sides, float radius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) corners.push_back(Direction(360.0f * i / sides) * radius);
  return corners;
}

Outline RoundCorners(std::span<const Vec2> corners, float radius, int steps) {
  const auto outward = [&](size_t edge) {
    const Vec2 along = glm::normalize(corners[(edge + 1) % corners.size()] - corners[edge % corners.size()]);
    return Vec2(along.y, -along.x);
  };
  Outline outline;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 before = outward(i + corners.size() - 1), after = outward(i);
    // The centre lies `radius` inside both edges. For the corner (1, 1) with normals (1, 0) and
    // (0, 1) and radius 0.2, it is (0.8, 0.8).
    const Vec2 centre = corners[i] - (before + after) * (radius / (1 + glm::dot(before, after)));
    // Both ends of the arc are included, so a corner yields steps + 1 points. Zero steps would
    // divide zero by zero.
    for (int step = 0; step <= steps; ++step) {
      const Vec2 normal = glm::normalize(Lerp(before, after, static_cast<float>(step) / steps));
      outline.push_back({centre + normal * radius, normal});
    }
  }
  return outline;
}

Outline Circle(float radius, int sides) {
  Outline outline;
  for (const Vec2 direction : RegularPolygon(sides, 1)) outline.push_back({direction * radius, direction});
  return outline;
}

Mesh SweepOpen(const Outline& outline, std::span<const Ring> rings) {
  Mesh mesh;
  const int count = static_cast<int>(outline.size());
  int lower = AddRing(mesh, outline, rings.front(), rings.front().slope);
  for (const Ring& ring : rings.subspan(1)) {
    const int upper = AddRing(mesh, outline, ring, ring.slope);
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      AddTriangle(mesh, lower + i, upper + i, upper + next);
      AddTriangle(mesh, lower + i, upper + next, lower + next);
    }
    lower = upper;
  }
  return mesh;
}

Mesh Sweep(const Outline& outline, std::span<const Ring> rings) {
  Mesh mesh = SweepOpen(outline, rings);
  const int count = static_cast<int>(outline.size());
  // The ends get their own copies of the outer rings, because their normals point straight down
  // and up whatever the slope of the wall.
  const int bottom = AddRing(mesh, outline, rings.front(), -90),
            top = AddRing(mesh, outline, rings.back(), 90);
  // Every second corner is cut off, round after round. A fan's long edges would take far longer to draw.
  for (int step = 1; 2 * step < count; step *= 2) {
    // With six corners, the first round cuts (0, 1, 2), (2, 3, 4) and (4, 5, 0), and the second
    // fills (0, 2, 4).
    for (int i = 0; i + step < count; i += 2 * step) {
      const int last = std::min(i + 2 * step, count) % count;
      AddTriangle(mesh, bottom + i, bottom + i + step, bottom + last);
      // The top is seen from the other side, so its last two corners are swapped.
      AddTriangle(mesh, top + i, top + last, top + i + step);
    }
  }
  return mesh;
}

Mesh BevelledBox(Vec3 size, float bevel) {
  const Vec3 half = size / 2.0f;
  const Vec2 corners[] = {{half.x, half.z}, {-half.x, half.z}, {-half.x, -half.z}, {half.x, -half.z}};
  const Ring rings[] = {{-half.y, bevel, -90}, {bevel - half.y}, {half.y - bevel}, {half.y, bevel, 90}};
  return Sweep(RoundCorners(corners, bevel, 1), rings);
}

}  // namespace hexpour
