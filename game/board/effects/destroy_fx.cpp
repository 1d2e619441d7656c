/*
 * Plays the particle systems under a node and deactivates the effect when its timer fires or
 * Despawn comes first.
 */
#include "game/board/effects/destroy_fx.h"

namespace hexpour {

void DestroyFx::CallStart() {
  Invoke("Destroy", timer, [this] { Destroy(); });
  for (ParticleSystem* particles : GetNode().GetInChildren<ParticleSystem>()) particles->Play();
}

void DestroyFx::Despawn() {
  // A timer left pending could switch the effect off after it has been reused.
  CancelInvoke("Destroy");
  Destroy();
}

}  // namespace hexpour
