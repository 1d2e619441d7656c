#pragma once

#include "engine/run.h"
#include "game/meta/building/building_control.h"

namespace hexpour {

// The buildings behind the home screen, of which the first is shown. It starts hidden.
class BuildingManager : public Component {
 public:
  static Ref<BuildingManager>& Instance() { return PerRun<Ref<BuildingManager>>(); }

  // Clears the plot: hides the first building that is shown.
  void SpawnBuilding(int Index);

  std::vector<Ref<Node>> Buildings;
  std::vector<Ref<BuildingControl>> BuildingOnActives;

 private:
  void Awake() override;
};

void BuildView(BuildingManager& manager);

}  // namespace hexpour
