/*
 * Builds the world behind the home screen: a camera, a sky and a floating island. The eye node
 * tilts the camera down and carries the sky, which therefore stays square to the view, while the
 * island hangs from the stage and holds the plot for the BuildingManager. HomeStage::Fit sizes and
 * moves the camera and backdrop set here. It also reads frame, which is not set here and must be
 * given before the stage is enabled.
 */
#include "engine/scene/scene.h"
#include "engine/time/animator.h"
#include "engine/world/mesh_renderer.h"
#include "game/board/pieces/shapes.h"
#include "game/meta/building/building_manager.h"
#include "game/screens/home/home_stage.h"
#include "game/theme/backdrop.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr int kOverBoard = 5;
constexpr float kPitch = 33;

constexpr Color kGrass[] = {Rgb(0x7fdc55), Rgb(0x6fd14c), Rgb(0x8ae463)};
constexpr Color kEarth[] = {Rgb(0xd99a5b), Rgb(0xbd7d48), Rgb(0x9c6440), Rgb(0x7d5140)};

// Cells are in axial coordinates, around the island's middle.
struct Stack {
  int q, r;
  // Bottom first; each digit is a tile's colour.
  std::string_view tiles;
};

// These cells all lie on the outer ring. The nearest are about 3.64 units from the middle, which
// leaves the plot free.
constexpr Stack kStacks[] = {{-2, 2, "5552222"}, {-2, 1, "00033"}, {-1, 2, "666655333"}, {1, 1, "22244000"},
                             {2, 0, "336666"},   {2, -1, "4222"},  {-2, 0, "555"},       {2, -2, "33"}};

struct Cloud {
  Vec2 at;
  float size, drift;
};

constexpr Cloud kClouds[] = {
    {{-290, 400}, 300, 40}, {{300, 330}, 240, -34}, {{-330, -170}, 360, -46}, {{320, -120}, 320, 38}};

Vec3 PlaceOf(int q, int r) { return {q * 1.819f, 0, (r + q / 2.0f) * 2.1f}; }

void AddTile(Node& parent, Vec3 top, Vec2 scale, Material material) {
  Node& tile = parent.AddChild();
  // The caller gives the middle of the upper face, so the tile's centre goes half its scaled
  // height below. Stacking then only means moving top.
  tile.SetLocalPosition(top - Vec3(0, scale.y * kTileHeight / 2, 0));
  tile.SetLocalScale({scale.x, scale.y, scale.x});
  tile.Add<MeshRenderer>(&TileMesh(), material);
}

// Turf on layers of earth, which reach deeper towards the middle.
void AddGround(Node& island, int q, int r, int ring) {
  constexpr float kWide = kSlotRadius / kTileRadius, kTurf = 1.5f, kLayer = 2.4f;
  Vec3 top = PlaceOf(q, r);
  // Neighbouring cells differ in q - r by 1 or 2, so they never share a green. Adding 6 keeps the
  // index from going negative, as q - r goes down to -4.
  AddTile(island, top, {kWide * 1.02f, kTurf}, {kGrass[(q - r + 6) % 3], 0.25f});
  top.y -= kTurf * kTileHeight;
  // The middle goes 8 layers deep and the first ring 5. On the outer ring an even q gives 1 and an
  // odd q gives 2, for a ragged rim.
  const int layers = ring == 2 ? 1 + (q + 2 * r + 6) % 2 : 8 - 3 * ring;
  for (int i = 0; i < layers; ++i, top.y -= kLayer * kTileHeight) {
    // Layers narrow by 0.03 each, so the eighth is 0.77 of the slot's width. From the fourth on
    // they keep the last earth colour.
    AddTile(island, top, {kWide * (0.98f - 0.03f * i), kLayer}, {kEarth[std::min(i, 3)], 0.1f});
  }
}

Node& AddIsland(Node& parent) {
  Node& island = parent.AddChild();
  for (int q = -2; q <= 2; ++q) {
    for (int r = -2; r <= 2; ++r) {
      const int ring = std::max({std::abs(q), std::abs(r), std::abs(q + r)});
      // Cuts the square of 25 cells down to a hexagon of 19: the corner (2, 2) counts as ring 4
      // and drops out.
      if (ring <= 2) AddGround(island, q, r, ring);
    }
  }
  for (const auto& [q, r, tiles] : kStacks) {
    Vec3 top = PlaceOf(q, r);
    for (const char color : tiles) {
      // Raised before the tile is added, because AddTile takes the upper face: the first tile then
      // rests on the turf at height 0.
      top.y += kTileHeight;
      AddTile(island, top, {0.82f, 1}, {theme::kTileColors[color - '0'], 0.6f});
    }
  }
  // Moves the whole island, so the stacks and whatever stands on the plot rise with it. The curve
  // ends where it began, which keeps the loop free of a jump.
  island.Add<Animator>()
      .AddClip("float", 5)
      .Y(island, {{0, 0}, {2.5f, 0.22f, Ease::InOutSine}, {5, 0, Ease::InOutSine}})
      .Loop()
      .Ambient();
  return island;
}

// Flat, in canvas pixels, and behind whatever stands on the stage.
Node& AddSky(Node& eye) {
  Node& sky = eye.AddChild();
  // Twice as far away as the lawn. The view is orthographic, so the distance puts the sky behind
  // the island without making it smaller.
  sky.SetLocalPosition({0, 0, 2 * HomeStage::kDistance});
  sky.Add<theme::Backdrop>();
  theme::Rays(sky, {0, 120}, 1500, kWhite.WithAlpha(0.3f));
  Clip& wind = sky.Add<Animator>().AddClip("wind", 14).Loop().Ambient();
  for (const auto& [at, size, drift] : kClouds) {
    Node& cloud = theme::Icon(sky, "fx/cloud", {.at = at, .size = size, .color = kWhite.WithAlpha(0.55f)});
    wind.X(cloud, {{0, at.x}, {7, at.x + drift, Ease::InOutSine}, {14, at.x, Ease::InOutSine}});
  }
  theme::Sparkles(sky, "", {.at = {0, 160}, .size = {760, 640}});

  // Has to follow the last addition to the sky, or later pieces would get no order. Ten layers
  // would be numbered -10 to -1: in the order found, and all below 0.
  const std::vector<Graphic*> layers = sky.GetInChildren<Graphic>(/*includeInactive=*/true);
  int order = -std::ssize(layers);
  for (Graphic* layer : layers) layer->world.order = order++;
  return sky;
}

}  // namespace

void BuildView(HomeStage& stage) {
  stage.GetNode().SetLayer(HomeStage::kLayer);
  Node& eye = stage.GetNode().AddChild();
  eye.SetLocalEulerAngles({kPitch, 0, 0});
  stage.camera = eye.Add<Camera>();
  stage.camera->layer = HomeStage::kLayer;
  stage.camera->sortingOrder = kOverBoard;
  stage.backdrop = AddSky(eye);
  stage.plot = AddIsland(stage).AddChild();
  Spawn<BuildingManager>(*stage.plot);
}

}  // namespace hexpour
