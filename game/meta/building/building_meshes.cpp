/*
 * Models the buildings in code out of six-sided blocks and boxes. Block and Box make coloured
 * pieces, Plaque lays a block on its back, OnSide moves a finished piece onto a wall, and Join
 * merges pieces into one mesh. Windmill and Lighthouse stack the results as separate parts, each
 * with its own position. The meshes are made on the first call and then kept in static storage.
 */
#include "game/meta/building/building_meshes.h"

#include "game/board/pieces/shapes.h"
#include "game/theme/palette.h"

namespace hexpour {
namespace {

constexpr Color kPlaster = Rgb(0xfffcf2), kWood = Rgb(0xb8703a), kDarkWood = Rgb(0x7d4a2a);
constexpr Color kRed = Rgb(0xff5a5f), kBlue = Rgb(0x3b9bff), kGlass = Rgb(0x8ff0ff), kLamp = Rgb(0xffe873);
// From a hexagon's radius to the middle of a side.
constexpr float kToSide = 0.866f;

// A bevelled six-sided block from `y` up, whose sides lean in by `taper`.
Mesh Block(float y, float height, float radius, Color color, float taper = 0) {
  constexpr float kBevel = 0.06f;
  // The lean of the sides from the vertical: a taper of 0.3 over a height of 2.1 gives about 8
  // degrees.
  const float slope = Degrees(std::atan2(taper, height));
  const Ring rings[] = {
      {0, kBevel, -60}, {kBevel, 0, slope}, {height - kBevel, 0, slope}, {height, kBevel, 90}};
  Mesh block = Sweep(RoundedHexagon(radius, 0.14f), rings);
  for (MeshVertex& vertex : block.vertices) {
    // The factor falls from 1 at the foot to 1 - taper / radius at the top, so a radius of 1.66
    // with a taper of 0.3 ends at 1.36. It needs the height within the block, which is why `y` is
    // added only afterwards.
    const float narrowed = 1 - taper / radius * vertex.position.y / height;
    vertex.position = vertex.position * Vec3(narrowed, 1, narrowed) + Vec3(0, y, 0);
    vertex.color = color;
  }
  return block;
}

// Pieces are merged without an offset, so each must already stand where it belongs.
Mesh Join(std::initializer_list<Mesh> pieces) {
  Mesh whole;
  for (const Mesh& piece : pieces) whole.Append(piece, Vec3(0));
  return whole;
}

Mesh Box(Vec3 at, Vec3 size, Color color) {
  return Mesh().Append(BevelledBox(size, 0.03f), at, Vec3(0), Vec3(1), color);
}

// A block that lies on its back, facing the front.
Mesh Plaque(Vec3 at, float radius, float depth, Color color) {
  // The turn brings the top of the block round to -z, so `depth` reaches forward from `at`.
  return Mesh().Append(Block(0, depth, radius, color), at, {-90, 0, 0});
}

// Puts what is drawn about the origin on a side of a wall: 0 is the front, and 1 and -1 its neighbours.
Mesh OnSide(int side, float radius, float y, const Mesh& piece) {
  const Vec3 angles{0, 60.0f * side, 0};
  // The piece is pushed out to the middle of the side and turned by the same angle to face
  // outwards. For a radius of 1.9 that is 1.645 from the axis.
  return Mesh().Append(piece, Euler(angles) * Vec3(0, y, -radius * kToSide), angles);
}

// The glass is smaller than the frame but 0.04 deeper, so it stands out in front instead of being
// buried.
Mesh Window(Color frame) { return Join({Plaque({}, 0.44f, 0.14f, frame), Plaque({}, 0.31f, 0.18f, kGlass)}); }

// Frame and leaf are each a box with a plaque for the arch. The leaf is narrower but deeper, and
// the knob starts at -0.12 and ends at -0.25, beyond the leaf's arch at -0.18.
Mesh Door(Color color) {
  return Join({Box({0, 0.55f, 0}, {1.04f, 1.1f, 0.24f}, kDarkWood),
               Plaque({0, 1.05f, 0}, 0.54f, 0.13f, kDarkWood),
               Box({0, 0.52f, 0}, {0.8f, 1.04f, 0.36f}, color), Plaque({0, 1.03f, 0}, 0.42f, 0.18f, color),
               Plaque({0.22f, 0.6f, -0.12f}, 0.17f, 0.13f, theme::kGold)});
}

Mesh FloweredWindow() {
  Mesh window = Join({Window(kBlue), Box({0, -0.5f, -0.16f}, {0.9f, 0.22f, 0.3f}, kWood)});
  for (const int i : {-1, 0, 1}) {
    window.Append(Block(0, 0.16f, 0.17f, i == 0 ? theme::kGold : kRed), {0.29f * i, -0.4f, -0.2f});
  }
  return window;
}

// Rows of tiles up to a golden knob.
Mesh Roof(float radius, Color color) {
  constexpr int kRows = 4;
  constexpr float kRow = 0.42f;
  Mesh roof = Block(kRows * kRow, 0.3f, 0.24f, theme::kGold);
  for (int row = 0; row < kRows; ++row) {
    // For a radius of 1.8 the rows start at 1.8, 1.37, 0.94 and 0.51. Each leans in by 0.34, so
    // the taper has to stay below the width of the last row, or its top would turn inside out.
    const float width = radius * (1 - static_cast<float>(row) / (kRows + 0.2f));
    roof.Append(Block(row * kRow, kRow, width, color.Shaded(row % 2 ? 1 : 0.9f), radius * 0.19f), Vec3(0));
  }
  return roof;
}

// Modelled about the hub at the origin, because the whole part turns about its z axis. One arm is
// made pointing up, and its copies are turned by 0, 90, 180 and 270 degrees.
Mesh Sails() {
  Mesh sails =
      Join({Plaque({0, 0, 0.9f}, 0.2f, 0.9f, kDarkWood), Plaque({0, 0, 0.1f}, 0.36f, 0.34f, theme::kGold)});
  constexpr int kCloths[] = {0, 3, 1, 5};
  for (int arm = 0; arm < 4; ++arm) {
    const Color cloth = theme::kTileColors[kCloths[arm]];
    Mesh sail = Join({Box({0, 1.2f, 0}, {0.15f, 2.4f, 0.15f}, kDarkWood),
                      Box({0.38f, 1.5f, 0.03f}, {0.7f, 1.6f, 0.08f}, cloth)});
    for (const float y : {0.7f, 1.23f, 1.77f, 2.3f})
      sail.Append(Box({}, {0.8f, 0.09f, 0.13f}, kPlaster), {0.38f, y, 0});
    sails.Append(sail, Vec3(0), {0, 0, 90.0f * arm});
  }
  return sails;
}

// Two hives on the lawn.
Mesh Hives() {
  const Mesh hive = Join({Block(0, 0.22f, 0.44f, theme::kGold), Block(0.22f, 0.22f, 0.48f, kLamp),
                          Block(0.44f, 0.22f, 0.4f, theme::kGold), Block(0.66f, 0.18f, 0.27f, kLamp),
                          Plaque({0, 0.25f, -0.32f}, 0.17f, 0.13f, kDarkWood)});
  return Mesh().Append(hive, {-1.9f, 0, 0}).Append(hive, {1.9f, 0, 0.1f}, {0, 20, 0}, Vec3(0.85f));
}

// Each part is placed at the height where the one below ends, with a slight overlap: the upper
// storey reaches 1.9 + 0.24 + 2.1 = 4.24 above the floor and the roof starts at 4.2. The hives
// stand in front of the foundation, so their height leaves out kFloor.
std::vector<BuildingPart> Windmill() {
  constexpr float kFloor = 2 * kFoundationStep;
  return {
      {Join({Block(0, 1.9f, 1.9f, kPlaster), Block(0, 0.3f, 1.98f, theme::kSlot),
             OnSide(0, 1.9f, 0, Door(kRed)), OnSide(1, 1.9f, 1.1f, FloweredWindow()),
             OnSide(-1, 1.9f, 1.1f, FloweredWindow())}),
       {0, kFloor, 0}},
      {Join({Block(0, 0.24f, 2.05f, kWood), Block(0.24f, 2.1f, 1.66f, kPlaster, 0.3f),
             OnSide(1, 1.52f, 1.05f, Window(kWood)), OnSide(-1, 1.52f, 1.05f, Window(kWood))}),
       {0, kFloor + 1.9f, 0}},
      {Roof(1.8f, kRed), {0, kFloor + 4.2f, 0}},
      {Sails(), {0, kFloor + 4.5f, -2.05f}, 14},
      {Hives(), {0, 0, -2.7f}},
  };
}

// Each band of the tower starts at the radius where the one below ends: 1.55 less 0.14 is 1.41,
// and less 0.14 again is 1.27. A change to one taper has to be carried up through the bands above.
std::vector<BuildingPart> Lighthouse() {
  constexpr float kFloor = 2 * kFoundationStep;
  return {
      {Join({Block(0, 1.9f, 1.7f, kPlaster), OnSide(0, 1.7f, 0, Door(kBlue))}), {0, kFloor, 0}},
      {Join({Block(0, 0.9f, 1.55f, kRed, 0.14f), Block(0.9f, 0.9f, 1.41f, kPlaster, 0.14f),
             Block(1.8f, 0.9f, 1.27f, kRed, 0.14f), OnSide(0, 1.34f, 1.35f, Window(kBlue))}),
       {0, kFloor + 1.9f, 0}},
      {Join({Block(0, 0.24f, 1.6f, theme::kNavy), Block(0.24f, 1.1f, 0.9f, kLamp)}), {0, kFloor + 4.6f, 0}},
      {Roof(1.5f, kBlue), {0, kFloor + 5.9f, 0}},
  };
}

}  // namespace

const std::vector<std::vector<BuildingPart>>& BuildingParts() {
  static const std::vector<std::vector<BuildingPart>> kBuildings{Windmill(), Lighthouse()};
  return kBuildings;
}

const Mesh& FoundationMesh() {
  static const Mesh kMesh = Block(0, kFoundationStep, 2.6f, kWhite);
  return kMesh;
}

}  // namespace hexpour
