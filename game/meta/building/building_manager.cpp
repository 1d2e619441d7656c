/*
 * Registers the manager as its run's instance, starts it hidden, and hides the first active
 * building on request.
 */
#include "game/meta/building/building_manager.h"

namespace hexpour {

void BuildingManager::Awake() {
  Instance() = this;
  SetActive(false);
}

void BuildingManager::SpawnBuilding(int /*Index*/) {
  for (const BuildingControl* building : BuildingOnActives) {
    if (building->ActiveSelf()) return building->SetActive(false);
  }
}

}  // namespace hexpour
