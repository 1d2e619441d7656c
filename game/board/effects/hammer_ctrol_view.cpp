#include "engine/time/animator.h"
#include "engine/world/mesh_renderer.h"
#include "game/board/effects/emitters.h"
#include "game/board/effects/stack_remover.h"
#include "game/board/pieces/shapes.h"

namespace hexpour {
namespace {

constexpr Color kHead = Rgb(0xff5a5f), kCap = Rgb(0xffc928), kHandle = Rgb(0xe8a35c), kGrip = Rgb(0x8f5cf0);
// From the grip to the middle of the head, and from there to its face.
constexpr float kReach = 2.7f, kHalfHead = 1.05f;
// The blow falls with the knock of its sound.
constexpr float kBlow = 0.4f, kEnd = 1.05f;

Mesh Drum(float radius, float half, float bevel) {
  const Ring rings[] = {
      {-half, bevel, -60}, {bevel - half, 0, -10}, {half - bevel, 0, 10}, {half, bevel, 60}};
  return Sweep(Circle(radius, 20), rings);
}

// Held at the origin, with its head toward -x and its face down.
const Mesh& HammerMesh() {
  static const Mesh mesh = [] {
    constexpr Vec3 kLying{0, 0, 90};
    Mesh hammer;
    hammer.Append(Drum(0.66f, 0.8f, 0.05f), {-kReach, 0, 0}, Vec3(0), Vec3(1), kHead);
    for (const float end : {-1, 1}) {
      hammer.Append(Drum(0.78f, 0.2f, 0.12f), {-kReach, end * (kHalfHead - 0.2f), 0}, Vec3(0), Vec3(1), kCap);
    }
    hammer.Append(Drum(0.19f, 1.75f, 0.08f), {-1.8f, 0, 0}, kLying, Vec3(1), kHandle);
    hammer.Append(Drum(0.27f, 0.6f, 0.12f), {-0.2f, 0, 0}, kLying, Vec3(1), kGrip);
    return hammer;
  }();
  return mesh;
}

}  // namespace

void BuildView(HammerCtrol& hammer) {
  Node& node = hammer;
  Node& target = node.AddChild();
  hammer.vfx = AddBurst(target, {Flash(4), Puffs(9), Shockwave(5), Sparks(12, 13)});
  // It leans back, or the camera would see little but the top of its head.
  Node& lean = target.AddChild();
  lean.SetLocalEulerAngles({22, 0, 0});
  Node& side = lean.AddChild();
  Node& grip = side.AddChild();
  grip.SetLocalPosition({kReach, kHalfHead, 0});
  grip.Add<MeshRenderer>(&HammerMesh(), Material{.gloss = 0.35f});

  // It is sent well above the stack: it aims at the stack's top, from the side where the screen has room.
  const auto aim = [&node, &target, &side](float stackLeft) {
    const Vec3 at = node.Position();
    const float stack = at.y / HammerCtrol::kHeightPerTile * kTileHeight;
    target.SetPosition({at.x, kSlotTop + stack * stackLeft, at.z});
    side.SetLocalEulerAngles({0, at.x > 1 ? 180 : 0, 0});
  };
  node.Add<Animator>()
      .AddClip("strike", kEnd)
      .Track({{kBlow, 1}, {kEnd, 0.7f}}, aim)
      .Scale(grip, {{0, 0}, {0.18f, 1, Ease::OutBack}, {0.78f, 1}, {1, 0, Ease::InBack}})
      .Turn(grip, {{0, -25},
                   {0.29f, -80, Ease::OutQuad},
                   {kBlow, 3, Ease::InCubic},
                   {0.47f, 3},
                   {0.68f, -32, Ease::OutCubic},
                   {kEnd, -22, Ease::InOutSine}})
      .Event(kBlow, [&hammer] { hammer.ShowVFXUse(); })
      .Event(kEnd, [&hammer] { hammer.OnHide(); });
}

}  // namespace hexpour
