/*
 * Turns slots that name their neighbours by ID into a graph of indices, and counts the free slots
 * for the low-space and full tests. The constructor resolves the names once, so Neighbour is a
 * plain table lookup afterwards.
 */
#include "game/board/rules/board.h"

#include <algorithm>

namespace hexpour {
namespace {

constexpr int kComfortableFreeSlots = 4;

// A side's value is its row, so the rows must follow the order of Side: RightTop is 2, and row 2
// holds LeftBot and IDNodeRightTop.
constexpr struct {
  Side opposite;
  std::string HexaData::*field;
} kSideTable[] = {
    {Side::Bot, &HexaData::IDNodeTop},          {Side::Top, &HexaData::IDNodeBot},
    {Side::LeftBot, &HexaData::IDNodeRightTop}, {Side::LeftTop, &HexaData::IDNodeRightBot},
    {Side::RightBot, &HexaData::IDNodeLeftTop}, {Side::RightTop, &HexaData::IDNodeLeftBot},
};

}  // namespace

Side Opposite(Side side) { return kSideTable[static_cast<int>(side)].opposite; }

std::string HexaData::*NeighbourField(Side side) { return kSideTable[static_cast<int>(side)].field; }

Board::Board(SlotList slots) : slots_(std::move(slots)), links_(slots_.size()) {
  for (int slot = 0; slot < Size(); ++slot) {
    links_[slot].fill(kNoSlot);
    for (Side side : kSides) {
      const int other = Find((*this)[slot].*NeighbourField(side));
      // A later slot's row is yet to be filled, which would wipe a link written now. If slot 3
      // names slot 7, only slot 7 naming 3 links them.
      if (other == kNoSlot || other >= slot) continue;
      links_[slot][static_cast<int>(side)] = other;
      links_[other][static_cast<int>(Opposite(side))] = slot;
    }
  }
}

int Board::Find(std::string_view id) const {
  if (id.empty()) return kNoSlot;
  const auto found = std::ranges::find(slots_, id, &HexaData::ID);
  return found == slots_.end() ? kNoSlot : static_cast<int>(found - slots_.begin());
}

int CountFreeSlots(const Board& board) {
  return static_cast<int>(std::ranges::count_if(board.Slots(), [](auto& slot) { return IsFree(*slot); }));
}

bool IsLowOnSpace(const Board& board) { return CountFreeSlots(board) < kComfortableFreeSlots; }

bool IsFull(const Board& board) { return CountFreeSlots(board) == 0; }

}  // namespace hexpour
