/*
 * Edits and counts stacks run by run, and detaches a board's slots from shared records.
 */
#include "game/board/hexa_data.h"

namespace hexpour {

void HexaData::AddHexaData(HexaDataElement run) {
  if (!Datas.empty() && Datas.back().Color == run.Color) {
    Datas.back().Value += run.Value;
  } else {
    Datas.push_back(run);
  }
}

int HexaData::GetCountHexa() const {
  int count = 0;
  for (const HexaDataElement& run : Datas) count += run.Value;
  return count;
}

SlotList CopyOf(SlotList slots) {
  // The copied list still points at shared records, and none may be null.
  for (auto& slot : slots) slot = std::make_shared<HexaData>(*slot);
  return slots;
}

}  // namespace hexpour
