/*
 * Loads the building records and saves them again. The shipped template is the base: without a
 * save it is used as it is, with its first building unlocked, and otherwise the saved progress is
 * kept while names and step counts are taken from the template.
 */
#include "game/meta/building/building_model.h"

#include "engine/core/log.h"
#include "engine/device/host.h"
#include "game/foundation/custom_file.h"

namespace hexpour {
namespace {

constexpr std::string_view kTemplate = "Building/Building.json";
constexpr std::string_view kFolder = "Building", kFile = "Building";

}  // namespace

float BuildingData::PartsBuilt() const {
  const float parts = static_cast<float>(buildingElementDatas.size());
  // With 5 parts and 20 steps, 10 steps done give 10 * 5 / 20 = 2.5. A record without steps counts
  // as finished, and a negative count as nothing built.
  return IsFinished() ? parts : std::max(CurrentProcess, 0) * parts / std::max(ValueProcess, 1);
}

BuildingModel ReadBuildingTemplate() {
  try {
    return FromJson<BuildingModel>(Json::Parse(Assets().Read(kTemplate)));
  } catch (const std::runtime_error& error) {
    LogError("{}: {}", kTemplate, error.what());
    return {};
  }
}

BuildingModel LoadBuildingModel() {
  BuildingModel shipped = ReadBuildingTemplate();
  std::optional<BuildingModel> saved = CustomFile<BuildingModel>::Load(kFolder, kFile);
  if (!saved) {
    if (!shipped.buildingDatas.empty()) shipped.buildingDatas.front().IsUnlock = true;
    return shipped;
  }
  for (size_t i = 0; i < shipped.buildingDatas.size(); ++i) {
    const BuildingData& fresh = shipped.buildingDatas[i];
    // Buildings are matched by position, so a shorter save gains the missing ones at its end. This
    // comes before `kept` is bound, because push_back can move the elements.
    if (i == saved->buildingDatas.size()) saved->buildingDatas.push_back(fresh);
    BuildingData& kept = saved->buildingDatas[i];
    kept.Name = fresh.Name;
    kept.ValueProcess = fresh.ValueProcess;
    kept.IsUnlock = fresh.IsUnlock;
  }
  return *saved;
}

void SaveBuildingModel(const BuildingModel& model) { CustomFile<BuildingModel>::Save(model, kFolder, kFile); }

}  // namespace hexpour
