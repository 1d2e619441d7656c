#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/board/hexa_data.h"

namespace hexpour {

enum class Side { Top, Bot, RightTop, RightBot, LeftTop, LeftBot };

// Every side, in the order in which a stack looks for partners.
inline constexpr Side kSides[] = {Side::Top,      Side::Bot,     Side::RightTop,
                                  Side::RightBot, Side::LeftTop, Side::LeftBot};

inline constexpr int kNoSlot = -1;

Side Opposite(Side side);
// The field in which a slot names its neighbour on that side.
std::string HexaData::*NeighbourField(Side side);

// The slots of a level as a graph, each known by its place in board order. It shares the level's records.
class Board {
 public:
  Board() = default;
  // Links each slot, both ways, with the earlier slots that it names.
  explicit Board(SlotList slots);

  int Size() const { return static_cast<int>(slots_.size()); }
  const SlotList& Slots() const { return slots_; }
  HexaData& operator[](int slot) { return *slots_[slot]; }
  const HexaData& operator[](int slot) const { return *slots_[slot]; }

  // Both give kNoSlot where there is none.
  int Neighbour(int slot, Side side) const { return links_[slot][static_cast<int>(side)]; }
  int Find(std::string_view id) const;

 private:
  SlotList slots_;
  std::vector<std::array<int, std::size(kSides)>> links_;
};

// Whether a piece may be placed on the slot.
inline bool IsFree(const HexaData& slot) { return slot.Datas.empty() && slot.Type == HexaTypeUnlock::Unlock; }
int CountFreeSlots(const Board& board);
// Whether the player should be warned.
bool IsLowOnSpace(const Board& board);
// A board that is full once its chain is over, with the goal not met, is lost.
bool IsFull(const Board& board);

}  // namespace hexpour
