#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/record.h"

namespace hexpour {

// One part of a building.
struct BuildingElementData {
  // The heights in its mesh between which it fills.
  float min = 0, max = 0;
  float localScaleX = 1, localScaleY = 1, localScaleZ = 1;

  HEXPOUR_RECORD(min, max, localScaleX, localScaleY, localScaleZ);

  float GetRange() const { return max - min; }
  Vec3 GetLocalScale() const { return {localScaleX, localScaleY, localScaleZ}; }
};

struct BuildingData {
  int ID = 0;
  std::string Name;
  int ValueProcess = 0;    // steps to finish it
  int CurrentProcess = 0;  // steps done
  bool IsUnlock = false;
  float r1 = 0, b1 = 0, g1 = 0, r2 = 0, b2 = 0, g2 = 0;
  std::vector<BuildingElementData> buildingElementDatas;  // in building order

  HEXPOUR_RECORD(ID, Name, ValueProcess, CurrentProcess, IsUnlock, r1, b1, g1, r2, b2, g2,
                 buildingElementDatas);

  bool IsFinished() const { return CurrentProcess >= ValueProcess; }
  // 2.5 is two parts finished and the third half done.
  float PartsBuilt() const;
};

struct BuildingModel {
  std::vector<BuildingData> buildingDatas;

  HEXPOUR_RECORD(buildingDatas);
};

// The buildings as they are shipped. None, with an error logged, if they cannot be read.
BuildingModel ReadBuildingTemplate();
// The saved buildings, brought up to date with the template.
BuildingModel LoadBuildingModel();
void SaveBuildingModel(const BuildingModel& model);

}  // namespace hexpour
