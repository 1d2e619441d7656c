/*
 * Starts, counts down and copies a level's goal, and resets the endless mode.
 */
#include "game/board/level_data.h"

#include "game/board/level_file.h"

namespace hexpour {

void LevelRequirmentData::StartLevel() {
  CurrentHexaWoodRequirment = HexaWoodRequirment;
  CurrentHexaIceRequirment = HexaIceRequirment;
}

// The counters drop even when the answer is false, so an opened lock must be reported only once.
// They may pass below zero.
bool LevelRequirmentData::CheckDone(int stack, int wood, int ice) {
  CurrentHexaWoodRequirment -= wood;
  CurrentHexaIceRequirment -= ice;
  return stack >= HexaStackRequirment && CurrentHexaWoodRequirment <= 0 && CurrentHexaIceRequirment <= 0;
}

LevelRequirmentData LevelRequirmentData::GetValue() const {
  return {HexaStackRequirment, HexaWoodRequirment, HexaIceRequirment};
}

LevelData LevelData::GetValue() const {
  LevelData copy = *this;
  copy.TimePlay = 0;
  copy.RequirmentData = RequirmentData.GetValue();
  return copy;
}

void LevelClassicModel::SetNew(const FileStore& assets) {
  // Reading into a local first leaves the model untouched if this throws.
  LevelClassicModel fresh = ReadClassicTemplate(assets);
  HexaBlocks = std::move(fresh.HexaBlocks);
  Datas = std::move(fresh.Datas);
  CurrentScore = 0;
}

}  // namespace hexpour
