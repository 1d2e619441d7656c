/*
 * Builds two wooden overlays, a lid and a plank, that behave alike and differ only in their mesh.
 * Each mesh is put together once from swept boards, grain and nails, and WoodView hangs it on a
 * child node that the clips can move. On OnHide the board flies up, tumbles and shrinks amid a
 * burst of splinters, and the end of that clip calls OnDespawn on the HexaLock.
 */
#include "engine/world/mesh_renderer.h"
#include "game/board/effects/destroy_fx.h"
#include "game/board/effects/emitters.h"
#include "game/board/pieces/hexa_lock.h"
#include "game/board/pieces/shapes.h"

namespace hexpour {
namespace {

constexpr Color kDarkWood = Rgb(0x9a5b2c), kWood = Rgb(0xc98443), kLightWood = Rgb(0xefb46c);
constexpr Color kGrain = Rgb(0x6b3a1a), kNail = Rgb(0x5d6588);

void AddNail(Mesh& mesh, Vec3 at) {
  static constexpr Ring kHead[] = {{0, 0, 10}, {0.04f, 0.03f, 55}};
  mesh.Append(Sweep(Circle(0.085f, 8), kHead), at, Vec3(0), Vec3(1), kNail);
}

// A thin groove along the x axis.
void AddGrain(Mesh& mesh, Vec3 at, float length, Color color) {
  // The top lies 0.004 above the board, so that the two faces do not flicker through each other.
  static constexpr Ring kFlat[] = {{0, 0, 90}, {0.004f, 0, 90}};
  // The circle is one unit across, so the scale is the size itself: a length of 0.9 gives a groove
  // 0.9 long and 0.05 wide.
  mesh.Append(Sweep(Circle(0.5f, 6), kFlat), at, Vec3(0), {length, 1, 0.05f}, color);
}

// Three boards side by side, cut to a hexagon.
const Mesh& LidMesh() {
  static const Mesh mesh = [] {
    static constexpr Ring kBoard[] = {{-0.15f, 0, -20, kWhite.Shaded(0.8f)}, {-0.04f, 0, 10}, {0, 0.04f, 55}};
    // The boards leave gaps 0.03 wide, from z 0.31 to 0.34 on either side. The underlay ends at
    // -0.07, below their faces at 0, and shows as a dark line in each gap.
    static constexpr Ring kUnderlay[] = {{-0.16f}, {-0.07f}};
    const Vec2 outer[] = {{0.91f, 0.34f}, {0.55f, 0.96f}, {-0.55f, 0.96f}, {-0.91f, 0.34f}};
    const Vec2 middle[] = {{1.11f, 0},  {0.93f, 0.31f},   {-0.93f, 0.31f},
                           {-1.11f, 0}, {-0.93f, -0.31f}, {0.93f, -0.31f}};
    Mesh lid;
    lid.Append(Sweep(RoundedHexagon(1.12f, 0.15f, 1), kUnderlay), Vec3(0), Vec3(0), Vec3(1), kDarkWood);
    lid.Append(Sweep(RoundCorners(middle, 0.06f, 1), kBoard), Vec3(0), Vec3(0), Vec3(1), kWood.Shaded(0.92f));
    for (const float side : {1.0f, -1.0f}) {
      // One outline serves both outer boards: side 1 gives a yaw of 0, side -1 a yaw of 180.
      // Negating x and z, as the grain below does, is the same half turn.
      lid.Append(Sweep(RoundCorners(outer, 0.06f, 1), kBoard), Vec3(0), {0, 90 - 90 * side, 0}, Vec3(1),
                 kWood);
      AddGrain(lid, Vec3(0.15f, 0, 0.52f) * side, 0.9f, kDarkWood);
      AddGrain(lid, Vec3(-0.12f, 0, 0.76f) * side, 0.6f, kDarkWood);
      AddGrain(lid, Vec3(0.2f, 0, -0.1f) * side, 0.8f, kDarkWood);
      AddNail(lid, {0.82f * side, 0, 0});
    }
    return lid;
  }();
  return mesh;
}

const Mesh& PlankMesh() {
  static const Mesh mesh = [] {
    static constexpr Ring kBoard[] = {
        {0, 0, -20, kDarkWood}, {0.15f, 0, 10, kWood}, {0.2f, 0.05f, 55, kLightWood}};
    const Vec2 corners[] = {{1.02f, 0.27f}, {-0.98f, 0.3f}, {-1.03f, -0.27f}, {0.97f, -0.3f}};
    Mesh plank = Sweep(RoundCorners(corners, 0.08f, 1), kBoard);
    for (const float side : {1.0f, -1.0f}) {
      // Here only x and z change sign, because the height has to stay at 0.2, the top of the
      // plank.
      AddGrain(plank, {0.14f * side, 0.2f, 0.1f * side}, 0.85f, kWood);
      AddNail(plank, {0.76f * side, 0.2f, 0});
    }
    // Askew, so that two planks make an X.
    return Mesh().Append(plank, Vec3(0), {0, -38, 0});
  }();
  return mesh;
}

Emitter Splinters() {
  // The longest life, 0.55 s, ends before the 0.6 s of "hide" do.
  return {.sprite = "fx/confetti",
          .count = 12,
          .lifetime = {0.35f, 0.55f},
          .area = {1.4f, 0.8f},
          .angle = {20, 160},
          .speed = {3, 7},
          .gravity = 24,
          .size = {0.18f, 0.4f},
          .spin = {-600, 600},
          .colors = {kDarkWood, kWood, kLightWood}};
}

// The renderer holds the address of `mesh`, which must therefore outlive the view; both callers
// pass a static one.
HexaLock& WoodView(Node& node, const Mesh& mesh) {
  auto& wood = node.Add<HexaLock>();
  // The clips move this child only, so the overlay's node keeps the place it was given and the
  // splinters start from there.
  Node& board = node.AddChild();
  board.Add<MeshRenderer>(&mesh, Material{.gloss = 0.25f});
  auto& splinters = node.Add<PlayFX>();
  splinters.vfx = AddBurst(node, {Splinters()});

  auto& animator = node.Add<Animator>();
  // Undoes what "hide" leaves behind, a board 1.4 up, turned by 200 degrees and scaled to 0,
  // before the overlay is shown again.
  animator.AddClip("idle", 0).Y(board, 0).Turn(board, 0).Scale(board, 1).On("OnHide", "hide");
  // The board starts to shrink at 0.25 s, while still rising, and is gone at 0.55 s, just before
  // OnDespawn.
  animator.AddClip("hide", 0.6f)
      .Event(0, [&splinters] { splinters.ShowFX(); })
      .Y(board, {{0, 0}, {0.3f, 2.4f, Ease::OutQuad}, {0.55f, 1.4f, Ease::InQuad}})
      .Turn(board, {{0, 0}, {0.55f, 200}}, {0.4f, 0.6f, 1})
      .Scale(board, {{0.25f, 1}, {0.55f, 0, Ease::InQuad}})
      .Event(0.6f, [&wood] { wood.OnDespawn(); });
  wood.anims = {animator};
  return wood;
}

}  // namespace

HexaLock& WoodenLidView(Node& node) { return WoodView(node, LidMesh()); }
HexaLock& WoodenPlankView(Node& node) { return WoodView(node, PlankMesh()); }

}  // namespace hexpour
