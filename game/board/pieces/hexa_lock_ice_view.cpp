/*
 * Builds the ice overlay of a tile from two shared meshes and plays its breaking in two stages.
 * IceView hangs a fixed glaze and a full ring of crystals under trfIce, then adds two breaking
 * pieces, a crust and a glaze, each with an Animator of its own in anims. A piece bursts and jolts
 * in "idle", waits there for OnHide, then swells and fades in "hide", whose last event reports
 * back through TriggerEventAnimator. Both pieces share one shard burst on the overlay's node.
 */
#include "engine/world/mesh_renderer.h"
#include "game/board/effects/destroy_fx.h"
#include "game/board/effects/emitters.h"
#include "game/board/pieces/hexa_lock.h"
#include "game/board/pieces/shapes.h"

namespace hexpour {
namespace {

constexpr Color kIce = Rgb(0xa8e8ff), kDeepIce = Rgb(0x4fb8f5), kFrost = Rgb(0xf2fcff);
constexpr float kShardLife = 0.5f;

// The clear coat around a tile, thin on its face so that the tile's colour can be told.
const Mesh& GlazeMesh() {
  // Opacity peaks at 0.85 on the edge and falls to 0.14 on the face.
  static constexpr Ring rings[] = {{-0.15f, 0, 20, kIce.WithAlpha(0.3f)},
                                   {0.11f, 0, 20, kIce.WithAlpha(0.3f)},
                                   {0.15f, 0.03f, 55, kIce.WithAlpha(0.85f)},
                                   {0.15f, 0.07f, 90, kIce.WithAlpha(0.7f)},
                                   {0.15f, 0.28f, 90, kIce.WithAlpha(0.14f)}};
  // Built on the first call and kept for good, since the renderers hold its address.
  static const Mesh mesh = Sweep(RoundedHexagon(kTileRadius + 0.07f, 0.42f), rings);
  return mesh;
}

// Crystals on every second corner of a tile. A second such crust, turned, makes the ring whole.
const Mesh& CrustMesh() {
  static const Mesh mesh = [] {
    static constexpr Ring kFacets[] = {
        {-0.2f, 0.1f, -20, kDeepIce}, {0.1f, 0, 25, kIce}, {0.36f, 0.17f, 55, kFrost}};
    const Mesh crystal = Sweep(RoundCorners(RegularPolygon(4, 0.28f), 0.02f, 1), kFacets);
    Mesh crust;
    for (const float angle : {0, 120, 240}) {
      const Vec2 corner = Direction(angle) * 0.98f;
      crust.Append(crystal, {corner.x, 0, corner.y}, {0, -angle, -12});
    }
    return crust;
  }();
  return mesh;
}

MeshRenderer& AddGlaze(Node& parent) {
  return parent.AddChild().Add<MeshRenderer>(&GlazeMesh(), Material{kWhite.WithAlpha(0.99f), 0.9f});
}

MeshRenderer& AddCrust(Node& parent, float angle) {
  Node& node = parent.AddChild();
  node.SetLocalEulerAngles({0, angle, 0});
  return node.Add<MeshRenderer>(&CrustMesh(), Material{.gloss = 0.9f});
}

Emitter Shards() {
  // No shard outlives kShardLife, which is also the length of "hide", so a burst fired at its
  // start is over when the clip ends.
  return {.sprite = "fx/shard",
          .count = 4,
          .lifetime = {0.3f, kShardLife},
          .area = {1.8f, 1},
          .angle = {0, 180},
          .speed = {2, 6},
          .gravity = 22,
          .size = {0.18f, 0.42f},
          .spin = {-400, 400},
          .tumble = true,
          .colors = {kIce, kDeepIce, kFrost}};
}

// A piece that jolts as it comes loose, and bursts when it is told to go.
Animator& BreakingPiece(Node& node, MeshRenderer& ice, PlayFX& shards, Action gone) {
  // Read before any clip runs. "idle" puts this value back after "hide" has faded it to 0, so a
  // piece can be used again.
  const float alpha = ice.material.color.a;
  const auto fade = [&ice](float value) { ice.material.color.a = value; };
  auto& animator = node.Add<Animator>();
  animator.AddClip("idle", 0.25f)
      .Event(0, [&shards] { shards.ShowFX(); })
      .Scale(ice, {{0, 1.12f}, {0.25f, 1, Ease::OutBack}})
      .Track(alpha, fade)
      .On("OnHide", "hide");
  // The piece is invisible after 0.2 s; the other 0.3 s let the shards finish before `gone` runs.
  animator.AddClip("hide", kShardLife)
      .Event(0, [&shards] { shards.ShowFX(); })
      .Scale(ice, {{0, 1}, {0.2f, 1.35f, Ease::OutQuad}})
      .Track({{0, alpha}, {0.2f, 0}}, fade)
      .Event(kShardLife, std::move(gone));
  return animator;
}

}  // namespace

HexaLock& IceView(Node& node) {
  auto& ice = node.Add<HexaLock>();
  auto& events = node.Add<TriggerEventAnimator>();
  events.hexaLock = ice;
  auto& shards = node.Add<PlayFX>();
  shards.vfx = AddBurst(node, {Shards()});

  ice.trfIce = node.AddChild();
  AddGlaze(*ice.trfIce);
  // The first crust covers the corners at 0, 120 and 240 degrees, the second those at 60, 180 and
  // 300.
  for (const float angle : {0, 60}) AddCrust(*ice.trfIce, angle);

  Node& crust = node.AddChild();
  Node& glaze = node.AddChild();
  // The crust comes first in anims and the glaze second, matching the numbers of the events they
  // call.
  ice.anims = {
      BreakingPiece(crust, AddCrust(crust, 0), shards, [&events] { events.CallEventHexaLockIce1(); }),
      BreakingPiece(glaze, AddGlaze(glaze), shards, [&events] {
        // The glaze reports its own end first, then that of the ice as a whole.
        events.CallEventHexaLockIce2();
        events.CallEventHexaLockIce();
      })};
  return ice;
}

}  // namespace hexpour
