/*
 * Supplies ready-made emitters and the node that plays them together. Each recipe returns a plain
 * value, so a caller can adjust it before passing it to AddBurst, as the saucer's rising sparks
 * do.
 */
#include "game/board/effects/emitters.h"

namespace hexpour {

// `size` is the final size: a flash of 4 starts at 2 and grows to 4 as it fades.
Emitter Flash(float size) {
  return {.sprite = "fx/glow",
          .count = 1,
          .lifetime = Vec2(0.35f),
          .size = Vec2(size),
          .additive = true,
          .colors = {Rgb(0xfff2c4)},
          .sizeOverLife = {{0, 0.5f}, {1, 1, Ease::OutCubic}},
          .alphaOverLife = {{0, 0.7f}, {1, 0}}};
}

// A ring of 4.6 starts at 0.3 of that, 1.38, and spreads quickly at first.
Emitter Shockwave(float size) {
  return {.sprite = "fx/ring",
          .count = 1,
          .lifetime = Vec2(0.45f),
          .size = Vec2(size),
          .sizeOverLife = {{0, 0.3f}, {1, 1, Ease::OutCubic}},
          .alphaOverLife = {{0.15f, 0.9f}, {1, 0}}};
}

// `speed` is the upper limit: 11 gives a range of 4.95 to 11. The sparks go out by shrinking to
// nothing, since their alpha stays at 1.
Emitter Sparks(int count, float speed) {
  return {.sprite = "fx/spark",
          .count = count,
          .duration = 0.12f,
          .lifetime = {0.5f, 0.85f},
          .speed = {speed * 0.45f, speed},
          .drag = 4.5f,
          .gravity = 2,
          .size = {0.4f, 0.85f},
          .spin = {-140, 140},
          .colors = {kWhite, Rgb(0xfff0a0), Rgb(0xffd23f)},
          .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0, Ease::InQuad}},
          .alphaOverLife = 1.0f};
}

Emitter Puffs(int count) {
  return {.sprite = "fx/puff",
          .count = count,
          .lifetime = {0.35f, 0.55f},
          .speed = {4, 7},
          .drag = 5,
          .size = {0.8f, 1.3f},
          .spin = {-90, 90},
          .sizeOverLife = {{0, 0.5f}, {1, 1, Ease::OutQuad}},
          .alphaOverLife = {{0.2f, 0.85f}, {1, 0}}};
}

ParticleSystem& AddBurst(Node& parent, std::vector<Emitter> emitters) {
  // The system sits on a child node, where DestroyFx::CallStart finds it through GetInChildren.
  auto& particles = parent.AddChild().Add<ParticleSystem>(std::move(emitters));
  // Order 5 lies between the tutorial pointer's line at 3 and its hand at 7.
  particles.world = {.order = 5, .facesCamera = true, .depthTest = false};
  return particles;
}

}  // namespace hexpour
