/*
 * Draws bursts and loops of particles without storing them. Play records a start time and a seed.
 * From these Paint derives the seed and age of each particle, and PaintParticle works out its
 * place, size and colour afresh, so one play shows the same particles from frame to frame, only
 * older.
 */
#include "engine/world/particle_system.h"

#include "engine/core/random.h"
#include "engine/run.h"
#include "engine/time/ambient.h"

namespace hexpour {
namespace {

// No two plays look alike.
struct PlaySeeds {
  Random random{0};
};

void PaintParticle(Painter& painter, const Emitter& emitter, const AtlasRegion& region, Vec2 shape,
                   Random random, float age, Color tint) {
  // The sequence of draws must not depend on the age, or a particle would change its course
  // between frames.
  const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const float life = age / draw(emitter.lifetime);
  if (life >= 1) return;

  // Under drag, a push carries for `coast` seconds' worth, and a steady pull for `fall`.
  const float k = emitter.drag;
  // Without drag the plain formulas avoid a division by 0. A drag of 2 at age 0.5 gives a coast of
  // 0.32 and a fall of 0.09, instead of 0.5 and 0.125.
  const float coast = k > 0 ? (1 - std::exp(-k * age)) / k : age;
  const float fall = k > 0 ? (age - coast) / k : age * age / 2;
  Vec2 at = Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} * emitter.area;
  const Vec2 heading = Direction(draw(emitter.angle));
  at += heading * (draw(emitter.speed) * coast) - Vec2(0, emitter.gravity * fall);

  Vec2 half = shape * (draw(emitter.size) * emitter.sizeOverLife.Evaluate(life) / 2);
  if (emitter.tumble) half.y *= std::cos(draw({5, 11}) * age);
  const float spin = draw(emitter.spin);
  const Vec2 across = Direction(spin == 0 ? 0 : draw({0, 360}) + spin * age);

  Color color = emitter.colors[random.Next() % emitter.colors.size()] * tint;
  color.a *= emitter.alphaOverLife.Evaluate(life);
  const auto corner = [&](float x, float y) {
    const Vec2 offset = half * (Vec2(x, y) * 2.0f - 1.0f);
    return Painter::Corner{at + across * offset.x + Vec2(-across.y, across.x) * offset.y, {x, y}, color};
  };
  painter.Quad(region, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)},
               {.additive = emitter.additive});
}

}  // namespace

void ParticleSystem::Play() {
  started_ = Now();
  seed_ = PerRun<PlaySeeds>().random.Next();
}

double ParticleSystem::Now() const { return ambient ? AmbientTime().Now() : Time().Now(); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

bool ParticleSystem::IsPlaying() const {
  return started_ && std::ranges::any_of(emitters, [this](const Emitter& emitter) {
           return emitter.loop || Now() < *started_ + emitter.duration + emitter.lifetime.y;
         });
}

void ParticleSystem::Paint(Painter& painter) {
  if (!IsPlaying()) return;
  Random seeds(seed_);
  for (const Emitter& emitter : emitters) {
    const Vec2 shape = emitter.sprite.NativeSize() / emitter.sprite.NativeSize().x;
    const AtlasRegion region = painter.Find(emitter.sprite, shape * emitter.size.y);
    // A loop repeats after the longest lifetime, so a particle is gone before its rebirth.
    const float period = emitter.loop ? emitter.lifetime.y : emitter.duration;
    for (int i = 0; i < emitter.count; ++i) {
      // Taken before the unborn are skipped, so that each particle has the same seed in every
      // frame.
      const uint64_t seed = seeds.Next();
      const double age = Now() - *started_ - period * i / emitter.count;
      if (age < 0) continue;
      // With a period of 2, an age of 5 is 1 second into the third life. The number of rebirths
      // shifts the seed, so a particle does not repeat its last life.
      const double rebirths = emitter.loop ? std::floor(age / period) : 0;
      PaintParticle(painter, emitter, region, shape, Random(seed + static_cast<uint64_t>(rebirths)),
                    static_cast<float>(age - rebirths * period), color);
    }
  }
}

}  // namespace hexpour
