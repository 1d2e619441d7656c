#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

namespace hexpour {

// One kind of particle. Pairs are ranges to draw from; lengths are in the node's units.
struct Emitter {
  Sprite sprite;
  int count = 12;
  // Births are spread over this many seconds; a looping emitter spreads them over a lifetime, for ever.
  float duration = 0;
  bool loop = false;
  Vec2 lifetime{0.6f};
  Vec2 area{0};  // the box that they are born in
  Vec2 angle{0, 360};
  Vec2 speed{0};
  float drag = 0;  // per second
  float gravity = 0;
  Vec2 size{1};
  Vec2 spin{0};  // degrees per second
  bool tumble = false;
  bool additive = false;
  std::vector<Color> colors{kWhite};
  Curve sizeOverLife = 1.0f;
  Curve alphaOverLife{{0.6f, 1}, {1, 0}};
};

// Particles on the node's x-y plane. Each is worked out from its age when it is drawn, so there is nothing
// to simulate, and they take no chances from the game's generators.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(std::vector<Emitter> emitters) : emitters(std::move(emitters)) {}

  // Starts over.
  void Play();
  void Stop() { started_.reset(); }
  bool IsPlaying() const;

  void Paint(Painter& painter) override;

  std::vector<Emitter> emitters;
  bool playOnEnable = false;
  // They only decorate, and come to rest when the player leaves the screen alone.
  bool ambient = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  double Now() const;

  std::optional<double> started_;
  uint64_t seed_ = 0;
};

}  // namespace hexpour
