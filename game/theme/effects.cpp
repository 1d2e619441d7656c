/*
 * Assembles stock effects from two engine parts: particle systems for bursts, confetti and
 * twinkles, and looping animator clips for turning, pulsing, swaying and shining. The particle
 * builders describe their emitters and hand them to one helper that makes the node. The looping
 * clips and the sparkles are marked ambient, while Burst and Confetti are left for the caller to
 * play.
 */
#include "game/theme/effects.h"

#include "engine/time/animator.h"

namespace hexpour::theme {
namespace {

// Ends on the value it began with, so a looped clip has no jump at the seam. Wave(1, 1.06, 1.2)
// swells until 0.6 s and is back at 1 by 1.2 s.
Curve Wave(float from, float to, float period) {
  return {{0, from}, {period / 2, to, Ease::InOutSine}, {period, from, Ease::InOutSine}};
}

ParticleSystem& Particles(Node& parent, std::string name, const Place& place, std::vector<Emitter> emitters) {
  return Box(parent, std::move(name), place).Add<ParticleSystem>(std::move(emitters));
}

}  // namespace

ParticleSystem& Burst(Node& parent, std::string name, Vec2 at, float radius, Color color) {
  const Curve swell{{0, 0.2f}, {1, 1, Ease::OutCubic}};
  const Curve fade{{0, 1}, {1, 0}};
  const Emitter flash{.sprite = "fx/glow",
                      .count = 1,
                      .lifetime = Vec2(0.35f),
                      .size = Vec2(radius * 2.2f),
                      .additive = true,
                      .colors = {color},
                      .sizeOverLife = swell,
                      .alphaOverLife = fade};
  const Emitter ring{.sprite = "fx/ring",
                     .count = 1,
                     .lifetime = Vec2(0.4f),
                     .size = Vec2(radius * 1.8f),
                     .sizeOverLife = swell,
                     .alphaOverLife = fade};
  // Speeds and sizes grow with the radius, so the burst keeps its shape: at 160 the sparks start
  // at 480 to 960 and measure about 35 to 64. They hold full size for the first 0.4 of their life,
  // then shrink away.
  const Emitter sparks{.sprite = "fx/spark",
                       .count = 14,
                       .lifetime = {0.45f, 0.7f},
                       .speed = Vec2(3, 6) * radius,
                       .drag = 5,
                       .size = Vec2(0.22f, 0.4f) * radius,
                       .spin = {-200, 200},
                       .colors = {color, kWhite},
                       .sizeOverLife = {{0.4f, 1}, {1, 0}}};
  return Particles(parent, std::move(name), {.at = at}, {flash, ring, sparks});
}

ParticleSystem& Confetti(Node& parent, std::string name, Vec2 at, float radius) {
  // The end pointer stops one short, which leaves the last tile colour, a dark grey, out of the
  // confetti. Speed and gravity both scale with the radius, so a larger pop keeps the same arc.
  const Emitter paper{.sprite = "fx/confetti",
                      .count = 46,
                      .duration = 0.1f,
                      .lifetime = {1.5f, 2.4f},
                      .angle = {20, 160},
                      .speed = Vec2(1, 4) * radius,
                      .drag = 2.6f,
                      .gravity = 1.7f * radius,
                      .size = {26, 42},
                      .spin = {-320, 320},
                      .tumble = true,
                      .colors = {kTileColors, std::end(kTileColors) - 1},
                      .alphaOverLife = {{0.8f, 1}, {1, 0}}};
  return Particles(parent, std::move(name), {.at = at}, {paper});
}

ParticleSystem& Sparkles(Node& parent, std::string name, const Place& place) {
  // Life curves run from 0 to 1, hence the wave's period of 1: a star grows from nothing until
  // half its life and shrinks back to nothing, so it neither pops in nor out.
  const Emitter stars{.sprite = "fx/spark",
                      .count = 7,
                      .loop = true,
                      .lifetime = {0.9f, 1.4f},
                      .area = place.size,
                      .speed = {4, 16},
                      .size = {34, 64},
                      .colors = {kWhite, Rgb(0xffe27a)},
                      .sizeOverLife = Wave(0, 1, 1),
                      .alphaOverLife = 1.0f};
  ParticleSystem& sparkles = Particles(parent, std::move(name), place, {stars});
  sparkles.playOnEnable = true;
  sparkles.ambient = true;
  return sparkles;
}

Node& Rays(Node& parent, Vec2 at, float size, Color color) {
  constexpr float kTurnTime = 24;
  Node& rays = Icon(parent, "fx/rays", {.at = at, .size = size, .color = color});
  // A full turn ends at the angle it started from, so the loop is seamless at 15 degrees a second.
  rays.Add<Animator>().AddClip("turn", kTurnTime).Turn(rays, {{0, 0}, {kTurnTime, -360}}).Loop().Ambient();
  return rays;
}

void Pulse(Node& node, float amount, float period) {
  node.Add<Animator>().AddClip("pulse", period).Scale(node, Wave(1, 1 + amount, period)).Loop().Ambient();
}

void Sway(Node& node, float degrees, float period) {
  node.Add<Animator>().AddClip("sway", period).Turn(node, Wave(-degrees, degrees, period)).Loop().Ambient();
}

void Shine(Image& image) {
  constexpr float kPeriod = 4.5f, kSweep = 1.5f;
  // The animator sits on a child of its own, so the image's node stays free for another one, such
  // as Pulse adds. The sweep takes the first 1.5 s of the 4.5 s clip, which leaves 3 s of rest
  // before the next.
  Clip& clip = image.GetNode().AddChild().Add<Animator>().AddClip("shine", kPeriod);
  clip.Track({{0, 0}, {kSweep, 1, Ease::OutQuad}}, [&image](float at) { image.shineLocation = at; })
      .Loop()
      .Ambient();
}

}  // namespace hexpour::theme
