/*
 * Breaks and removes planks and ice by switching nodes and firing animator triggers.
 */
#include "game/board/pieces/hexa_lock.h"

#include "game/board/pooling_manager.h"

namespace hexpour {

void HexaLock::CallStartIce() {
  trfIce->SetActive(true);
  for (const Ref<Animator>& piece : anims) piece->SetActive(false);
}

void HexaLock::OnHideWood() { anims.front()->SetTrigger("OnHide"); }

void HexaLock::Crack() {
  // Once broken, the block stays broken: a second call must not bring back pieces already shed.
  if (!trfIce->ActiveSelf()) return;
  trfIce->SetActive(false);
  for (const Ref<Animator>& piece : anims) piece->SetActive(true);
}

void HexaLock::OnHideIce(int stage, bool IsAnim) {
  if (stage == 0) Crack();
  if (stage < 0 || stage >= std::ssize(anims) || !anims[stage]->ActiveSelf()) return;
  IsAnim ? anims[stage]->SetTrigger("OnHide") : DeactiveIce(stage);
}

void HexaLock::ShowIceLeft(int steps, bool IsAnim) {
  const int pieces = static_cast<int>(anims.size());
  if (steps > pieces) return;
  Crack();
  // With two pieces, two steps left shed none, one sheds stage 0 and none sheds both. `OnHideIce`
  // skips a piece that is already inactive.
  for (int stage = 0; stage < pieces - std::max(steps, 0); ++stage) OnHideIce(stage, IsAnim);
}

void HexaLock::DeactiveIce(int stage) {
  if (stage >= 0 && stage < std::ssize(anims)) anims[stage]->SetActive(false);
}

void HexaLock::OnDespawn() {
  SetActive(false);
  GetNode().SetParent(*PoolingManager::Instance(), /*keepWorldPose=*/false);
}

}  // namespace hexpour
