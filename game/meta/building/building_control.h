#pragma once

#include <vector>

#include "engine/world/mesh_renderer.h"
#include "game/meta/building/building_model.h"

namespace hexpour {

// Shows one building as far as it is built. Only keys move it: Space redraws, S unlocks and A builds.
class BuildingControl : public Component {
 public:
  // The record is fitted to the parts that there are meshes for.
  void CallStart(BuildingData data);
  void OnUnlock();
  void OnHold();
  const std::string& GetNameBuilding() const { return resource.Name; }

  BuildingData resource;
  // The parts, and the foundation.
  std::vector<Ref<MeshRenderer>> renders, renderBases;
  std::vector<Material> matRenders, matRenderBases;
  Material matFilling, matLockBase;
  // The part in progress.
  int CurrentUpdate = 0;
  // A pulse is running.
  bool IsAnim = false;

 private:
  void Update() override;

  bool HasPart(int part) const { return part < std::ssize(renders); }
  const BuildingElementData& Element(int part) const { return resource.buildingElementDatas[part]; }
  void ShowFoundation();
  void ShowParts();
  void Pulse(int part, float swell, float seconds);
};

}  // namespace hexpour
