#include "game/board/pieces/shapes.h"

namespace hexpour {
namespace {

// A little thinner than its place in the stack, so that a dark seam sets each tile off from the next.
constexpr float kTileHalf = kTileHeight / 2 - 0.015f;
constexpr float kTileBevel = 0.075f;
constexpr Ring kTileRings[] = {{-kTileHalf, kTileBevel * 1.4f, -45},
                               {kTileBevel - kTileHalf, 0, -45},
                               {kTileHalf - kTileBevel, 0, 12},
                               {kTileHalf, kTileBevel * 1.4f, 50}};

struct Tile {
  explicit Tile(const Outline& outline)
      : whole(Sweep(outline, kTileRings)), rim(SweepOpen(outline, std::span(kTileRings).subspan(1))) {
    whole.covered = &rim;
    whole.stackStep = kTileHeight;
  }

  Mesh whole, rim;
};

}  // namespace

Outline RoundedHexagon(float radius, float rounding, int steps) {
  return RoundCorners(RegularPolygon(6, radius), rounding, steps);
}

const Mesh& TileMesh() {
  static const Tile tile(RoundedHexagon(kTileRadius, 0.24f, 2));
  return tile.whole;
}

const Mesh& RoundTileMesh() {
  static const Tile tile(RoundedHexagon(kTileRadius, 0.55f, 3));
  return tile.whole;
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
