#pragma once

#include <optional>
#include <vector>

#include "game/board/rules/board.h"

// The chain that follows a placement. It starts with the pour around the placed stack, if there is one. Then
// it pours while NextPour finds a pair, collecting at once a receiver that overflows; when no pour is left it
// collects every top run that is long enough, and looks again. It is over when it finds neither.
// Colours and counts alone decide: tiles on a locked slot pour and are collected like any others.
namespace hexpour {

inline constexpr int kRunToCollect = 10;
inline constexpr int kRunToOverflow = 20;

// The donor's top run goes onto the receiver's.
struct Pour {
  int receiver = kNoSlot;
  int donor = kNoSlot;

  bool operator==(const Pour&) const = default;
};

// Lays a tray piece's runs on a slot.
void PlacePiece(HexaData& slot, const HexaData& piece);

// A slot's partners are the neighbours that show its top colour.
std::vector<int> Partners(const Board& board, int slot);
int CountPartners(const Board& board, int slot);

// The pour between a slot and one of its partners.
std::optional<Pour> PourAround(const Board& board, int slot);
// The pour around the first slot with the most partners.
std::optional<Pour> NextPour(const Board& board);
// Gives the run that moved.
HexaDataElement ApplyPour(Board& board, Pour pour);

// Zero for an empty stack.
inline int TopRunSize(const HexaData& slot) { return slot.Datas.empty() ? 0 : slot.Datas.back().Value; }
inline bool CanCollect(const HexaData& slot) { return TopRunSize(slot) >= kRunToCollect; }
inline bool Overflows(const HexaData& slot) { return TopRunSize(slot) >= kRunToOverflow; }
// Takes the top run off a stack that has one, to pour or collect it.
HexaDataElement TakeTopRun(HexaData& slot);

}  // namespace hexpour
