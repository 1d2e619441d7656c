#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace hexpour {

HEXPOUR_ENUM(HexaColor, Blue, Green, Red, Yellow, White, Purle, Cyan, Black);
HEXPOUR_ENUM(HexaTypeUnlock, Unlock, LockAds, LockCoin, LockHexa, LockGrass, LockIce, LockWood);
HEXPOUR_ENUM(BoosterType, Hammer, Glove, Refresh);

// A run: tiles of one colour that lie on one another.
struct HexaDataElement {
  HexaColor Color = HexaColor::Blue;
  int Value = 0;

  HEXPOUR_RECORD(Color, Value);
  bool operator==(const HexaDataElement&) const = default;
};

// A slot of the board, or a piece in the tray.
struct HexaData {
  std::string ID;
  // The neighbours' IDs; empty where there is none.
  std::string IDNodeTop, IDNodeBot, IDNodeRightTop, IDNodeRightBot, IDNodeLeftTop, IDNodeLeftBot;
  // The stack, bottom run first.
  std::vector<HexaDataElement> Datas;
  HexaTypeUnlock Type = HexaTypeUnlock::Unlock;
  // The lock's price, the progress that opens it, or the layers of ice or wood left.
  int ValueLock = 0;
  float PositionX = 0;
  float PositionZ = 0;

  HEXPOUR_RECORD(ID, IDNodeTop, IDNodeBot, IDNodeRightTop, IDNodeRightBot, IDNodeLeftTop, IDNodeLeftBot,
                 Datas, Type, ValueLock, PositionX, PositionZ);

  // Lays a run on top, where it joins a top run of its own colour.
  void AddHexaData(HexaDataElement run);
  bool CanMerge(const HexaData& other) const {
    return !Datas.empty() && !other.Datas.empty() && Datas.back().Color == other.Datas.back().Color;
  }
  int GetCountHexa() const;
};

// A board's slots, in board order. A slot in play holds the very record that its level lists, so that saving
// the level saves the board.
using SlotList = std::vector<std::shared_ptr<HexaData>>;

// With records of its own.
SlotList CopyOf(SlotList slots);

}  // namespace hexpour
