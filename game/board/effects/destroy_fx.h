#pragma once

#include "engine/world/particle_system.h"

namespace hexpour {

// A pooled particle effect, which frees itself after `timer` seconds.
class DestroyFx : public Component {
 public:
  void CallStart();
  void Destroy() { SetActive(false); }
  // Frees it early.
  void Despawn();

  float timer = 1;
};

// Lets an animation event restart a particle effect.
class PlayFX : public Component {
 public:
  void ShowFX() { vfx->Play(); }

  Ref<ParticleSystem> vfx;
};

DestroyFx& CompleteStackView(Node& node);
DestroyFx& UnlockHexaView(Node& node);
// For the dialog canvas.
DestroyFx& ConfettiFinishView(Node& node);

}  // namespace hexpour
