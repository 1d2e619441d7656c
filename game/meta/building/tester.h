#pragma once

#include "engine/scene/component.h"
#include "game/meta/building/building_model.h"

namespace hexpour {

// For authoring: writes its model as the saved buildings when it starts.
class Tester : public Component {
 public:
  BuildingModel model;

 private:
  void Start() override { SaveBuildingModel(model); }
};

}  // namespace hexpour
