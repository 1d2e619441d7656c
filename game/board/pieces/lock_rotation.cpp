/*
 * Gives the slot its unlocked material and spawns a pooled burst 0.21 above the lock.
 */
#include "game/board/pieces/lock_rotation.h"

#include "game/board/hexa_block.h"
#include "game/board/pooling_manager.h"

namespace hexpour {

void LockRotation::PlayFX() {
  hexa->SetMaterialUnlock();
  PoolingManager::Instance()->SpawnVFXUnlockHexa(GetNode().Position() + kUp * 0.21f);
}

}  // namespace hexpour
