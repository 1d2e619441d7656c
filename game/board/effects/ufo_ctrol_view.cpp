/*
 * Builds the saucer, its beam and the timeline of its visit. The animator flies the craft in,
 * opens the beam, and raises the two StackRemover events that take the stack and end the visit.
 * Motion is split over nested nodes, so that travel, a fixed tilt and the hull's spin combine
 * without overwriting each other.
 */
#include "engine/time/animator.h"
#include "engine/world/mesh_renderer.h"
#include "game/board/effects/emitters.h"
#include "game/board/effects/stack_remover.h"

namespace hexpour {
namespace {

constexpr Color kHull = Rgb(0xdde3fa), kRim = Rgb(0x8f5cf0), kDome = Rgb(0x5fe3f0), kLamp = Rgb(0xffd23f);
constexpr Color kBeam = Rgb(0x8dfcd8);
constexpr float kHover = 6.5f;
// Seconds into the clip at which the craft is in place, begins to leave and is gone.
constexpr float kArrival = 0.5f, kDeparture = 1.45f, kEnd = 1.85f;

Mesh Dome(float radius, int sides) {
  std::vector<Ring> rings;
  for (const float slope : {0, 22, 45, 65, 82}) {
    // A ring holds its height, its inset from the outline and its slope. For radius 0.78 at 45
    // degrees the height is about 0.55 and the inset 0.23.
    rings.push_back({radius * Direction(slope).y, radius * (1 - Direction(slope).x), slope});
  }
  return Sweep(Circle(radius, sides), rings);
}

const Mesh& SaucerMesh() {
  static const Mesh mesh = [] {
    // The two rings at height 0.14 almost coincide, which makes the change from rim to hull colour
    // a sharp edge instead of a blend.
    static constexpr Ring kBody[] = {{-0.4f, 0.5f, -70, kRim},  {-0.15f, 0, -25, kRim},
                                     {0.05f, 0, 25, kRim},      {0.14f, 0.14f, 55, kRim},
                                     {0.14f, 0.15f, 55, kHull}, {0.45f, 0.8f, 78, kHull}};
    Mesh saucer = Sweep(Circle(1.6f, 28), kBody);
    saucer.Append(Dome(0.78f, 20), kUp * 0.42f, Vec3(0), Vec3(1), kDome);
    for (const Vec2 at : RegularPolygon(8, 1.17f)) {
      // The polygon is flat, so its y becomes the hull's z and the lamps circle the upright axis.
      saucer.Append(Dome(0.15f, 8), {at.x, 0.25f, at.y}, Vec3(0), Vec3(1), kLamp);
    }
    return saucer;
  }();
  return mesh;
}

// Hangs from the origin down to the slot.
const Mesh& BeamMesh() {
  // The foot is 6.3 below the node with the full radius of 1.4, and the top is inset by 0.9 to
  // 0.5, so the beam widens downward.
  static constexpr Ring rings[] = {{0.2f - kHover, 0, 90, kWhite.WithAlpha(0.5f)}, {-0.2f, 0.9f, 90}};
  static const Mesh mesh = Sweep(Circle(1.4f, 24), rings);
  return mesh;
}

Emitter RisingSparks() {
  Emitter sparks = Sparks(22, 5);
  sparks.duration = 0.6f;
  sparks.area = {1.9f, 1};
  sparks.angle = {86, 94};
  sparks.drag = 0;
  // Sparks come with a gravity of 2 that pulls them down; the negative value speeds these upward.
  sparks.gravity = -3;
  sparks.lifetime = {0.4f, 0.6f};
  return sparks;
}

}  // namespace

void BuildView(UFOCtrol& saucer) {
  Node& node = saucer;
  saucer.vfx = AddBurst(node, {Flash(4), RisingSparks()});
  Node& craft = node.AddChild();
  // It leans back, to show the camera its profile.
  Node& lean = craft.AddChild();
  lean.SetLocalEulerAngles({24, 0, 0});
  Node& hull = lean.AddChild();
  hull.Add<MeshRenderer>(&SaucerMesh(), Material{.gloss = 0.45f});
  Node& beam = node.AddChild();
  // Raised by the same height that BeamMesh hangs down, which leaves the foot 0.2 above the
  // saucer's own origin.
  beam.SetLocalPosition(kUp * kHover);
  beam.Add<MeshRenderer>(&BeamMesh(), Material{kBeam.WithAlpha(0.7f), 0});
  // Only the width changes, so the beam spans its full height while it opens and closes. At zero
  // it is switched off altogether.
  const auto open = [&beam](float width) {
    beam.SetActive(width > 0);
    beam.SetLocalScale({width, 1, width});
  };

  // The beam opens from 0.45 to 0.65 seconds, so the removal at 0.6 falls when it is nearly open.
  // It closes between 1.33 and 1.45, just as the craft starts to leave.
  node.Add<Animator>()
      .AddClip("visit", kEnd)
      .X(craft, {{0, -13}, {kArrival, 0, Ease::OutCubic}, {kDeparture, 0}, {kEnd, 14, Ease::InBack}})
      .Y(craft, {{0, kHover + 6},
                 {kArrival, kHover, Ease::OutQuad},
                 {1, kHover + 0.25f, Ease::InOutSine},
                 {kDeparture, kHover, Ease::InOutSine},
                 {kEnd, kHover + 8, Ease::InQuad}})
      .Turn(
          craft,
          {{0, -25}, {0.4f, 14, Ease::InOutSine}, {0.65f, 0, Ease::InOutSine}, {kDeparture, 0}, {kEnd, -28}})
      .Turn(hull, {{0, 0}, {kEnd, 420}}, kUp)
      .Track({{kArrival - 0.05f, 0}, {0.65f, 1, Ease::OutBack}, {kDeparture - 0.12f, 1}, {kDeparture, 0}},
             open)
      .Event(0.6f, [&saucer] { saucer.ShowVFXUse(); })
      .Event(kEnd, [&saucer] { saucer.OnHide(); });
}

}  // namespace hexpour
