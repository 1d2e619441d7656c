#include "game/board/pieces/shapes.h"

namespace hexpour {
namespace {

Mesh Tile(float rounding, int steps) {
  // A little thinner than its place in the stack, so that a dark seam sets each tile off from the next.
  constexpr float kHalf = kTileHeight / 2 - 0.015f;
  constexpr float kBevel = 0.075f;
  const Ring rings[] = {{-kHalf, kBevel * 1.4f, -45},
                        {kBevel - kHalf, 0, -45},
                        {kHalf - kBevel, 0, 12},
                        {kHalf, kBevel * 1.4f, 50}};
  return Sweep(RoundedHexagon(kTileRadius, rounding, steps), rings);
}

}  // namespace

Outline RoundedHexagon(float radius, float rounding, int steps) {
  return RoundCorners(RegularPolygon(6, radius), rounding, steps);
}

const Mesh& TileMesh() {
  static const Mesh mesh = Tile(0.24f, 2);
  return mesh;
}

const Mesh& RoundTileMesh() {
  static const Mesh mesh = Tile(0.55f, 3);
  return mesh;
}

const Mesh& SlotMesh() {
  // A shallow dish: a bright rim around a floor that lies a little lower.
  constexpr Color kFloor = kWhite.Shaded(0.985f);
  static constexpr Ring rings[] = {{-0.12f, 0, -10, kWhite.Shaded(0.85f)},
                                   {kSlotTop - 0.06f, 0, 15},
                                   {kSlotTop, 0.06f, 60},
                                   {kSlotTop, 0.14f, 90},
                                   {kSlotTop - 0.05f, 0.19f, 150, kFloor.Shaded(0.88f)},
                                   {kSlotTop - 0.05f, 0.23f, 90, kFloor}};
  static const Mesh mesh = Sweep(RoundedHexagon(kSlotRadius - 0.04f, 0.25f), rings);
  return mesh;
}

const Mesh& BaseMesh() {
  static constexpr Ring rings[] = {{kGroundHeight, 0, 0}, {-0.18f, 0, 10}, {-0.1f, 0.08f, 60}};
  static const Mesh mesh = Sweep(RoundedHexagon(kBaseRadius, 0.36f), rings);
  return mesh;
}

}  // namespace hexpour
