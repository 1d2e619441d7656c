/*
 * Forwards each counted event to the saved weekly tasks held by the GameManager.
 */
#include "game/meta/achievements/type_archirment.h"

#include "game/foundation/game_manager.h"

namespace hexpour {

void CountArchirment(TypeArchirment type, int amount) {
  GameManager::Instance()->archirmentSave.CollectArchirment(type, amount);
}

}  // namespace hexpour
