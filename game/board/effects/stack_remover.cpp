/*
 * Ties the removal of a stack to an animation: CallStart stores two callbacks, ShowVFXUse runs the
 * first along with the burst, and OnHide runs the second.
 */
#include "game/board/effects/stack_remover.h"

#include "game/foundation/sound_manager.h"

namespace hexpour {

void StackRemover::ShowVFXUse() {
  // The member is emptied before the call, so a repeated event cannot remove twice.
  if (const Action remove = std::exchange(eventRemove, nullptr)) remove();
  vfx->Play();
}

void StackRemover::OnHide() {
  // Deactivated first, so the callback finds the remover already free.
  SetActive(false);
  if (const Action done = std::exchange(eventDone, nullptr)) done();
}

void HammerCtrol::CallStart(Action remove, Action done) {
  SoundManager::Instance()->PlayFx(Fx::Hammer);
  eventRemove = std::move(remove);
  eventDone = std::move(done);
}

void UFOCtrol::CallStart(Action remove, Action done) {
  SoundManager::Instance()->PlayFx(Fx::Saucer);
  eventRemove = std::move(remove);
  eventDone = std::move(done);
}

}  // namespace hexpour
