/*
 * Assembles the timed effects: each view function adds particles to the node it is given, then a
 * DestroyFx whose timer has to outlast them. Confetti is laid out on a stretched canvas node, the
 * others in the world.
 */
#include "game/board/effects/destroy_fx.h"
#include "game/board/effects/emitters.h"
#include "game/theme/palette.h"

namespace hexpour {
namespace {

DestroyFx& Timed(Node& node, float seconds) {
  auto& effect = node.Add<DestroyFx>();
  effect.timer = seconds;
  return effect;
}

// Shot up from one lower corner of the screen, in canvas pixels.
void AddConfettiCannon(Node& screen, float side) {
  Node& cannon = screen.AddChild();
  cannon.SetAnchors({side, 0.4f}, {side, 0.4f});
  // The two sides mirror each other about 90 degrees, 50 to 88 against 92 to 130, and the last
  // tile colour is left out.
  cannon.Add<ParticleSystem>(std::vector<Emitter>{{
      .sprite = "fx/confetti",
      .count = 70,
      .duration = 0.5f,
      .lifetime = {2.2f, 3.2f},
      .angle = side == 0 ? Vec2(50, 88) : Vec2(92, 130),
      .speed = {1400, 4200},
      .drag = 2.6f,
      .gravity = 950,
      .size = {26, 44},
      .spin = {-260, 260},
      .tumble = true,
      .colors = {std::begin(theme::kTileColors), std::end(theme::kTileColors) - 1},
      .alphaOverLife = {{0.8f, 1}, {1, 0}},
  }});
}

}  // namespace

DestroyFx& CompleteStackView(Node& node) {
  AddBurst(node, {Flash(4.5f), Shockwave(4.6f), Sparks(16, 11)});
  // Sparks last longest, 0.12 of emission plus at most 0.85 of life, which is 0.97 seconds.
  return Timed(node, 1);
}

DestroyFx& UnlockHexaView(Node& node) {
  AddBurst(node, {Flash(3.5f), Puffs(7), Shockwave(3.6f), Sparks(10, 8)});
  return Timed(node, 1);
}

DestroyFx& ConfettiFinishView(Node& node) {
  node.Stretch();
  for (const float side : {0, 1}) AddConfettiCannon(node, side);
  // Emission of 0.5 and a life of up to 3.2 end by 3.7 seconds.
  return Timed(node, 4);
}

}  // namespace hexpour
