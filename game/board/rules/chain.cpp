/*
 * Chooses which stack pours onto which, and moves the run. NextPour finds the stack with the most
 * partners, PourAround settles the other stack and the direction, and ApplyPour changes the board.
 * A Pour holds only slot numbers, so it must be applied before the board changes again.
 */
#include "game/board/rules/chain.h"

#include <limits>

namespace hexpour {
namespace {

void ForEachPartner(const Board& board, int slot, auto&& visit) {
  const HexaData& stack = board[slot];
  if (stack.Datas.empty()) return;
  for (Side side : kSides) {
    const int other = board.Neighbour(slot, side);
    if (other != kNoSlot && stack.CanMerge(board[other])) visit(other);
  }
}

bool IsOneRun(const HexaData& slot) { return slot.Datas.size() == 1; }

}  // namespace

void PlacePiece(HexaData& slot, const HexaData& piece) {
  for (HexaDataElement run : piece.Datas) slot.AddHexaData(run);
}

std::vector<int> Partners(const Board& board, int slot) {
  std::vector<int> partners;
  ForEachPartner(board, slot, [&](int partner) { partners.push_back(partner); });
  return partners;
}

int CountPartners(const Board& board, int slot) {
  int count = 0;
  ForEachPartner(board, slot, [&](int) { ++count; });
  return count;
}

std::optional<Pour> PourAround(const Board& board, int slot) {
  // The partner with the fewest partners of its own gives first, so that a line drains from its ends.
  int partners = 0;
  int loneliest = kNoSlot;
  int fewest = std::numeric_limits<int>::max();
  ForEachPartner(board, slot, [&](int partner) {
    ++partners;
    // Strictly fewer, so on a tie the first partner in the order of kSides gives: counts of 2, 1
    // and 1 choose the second.
    if (const int count = CountPartners(board, partner); count < fewest) {
      fewest = count;
      loneliest = partner;
    }
  });
  if (partners == 0) return std::nullopt;
  // Between two stacks, one of a single colour keeps its tiles, and the other uncovers its next run.
  if (partners == 1 && !IsOneRun(board[slot]) && IsOneRun(board[loneliest])) {
    // A slot with 3 red over blue, beside a stack of red alone, gives its 3 and shows blue.
    return Pour{.receiver = loneliest, .donor = slot};
  }
  return Pour{.receiver = slot, .donor = loneliest};
}

std::optional<Pour> NextPour(const Board& board) {
  int busiest = kNoSlot;
  int most = 0;
  for (int slot = 0; slot < board.Size(); ++slot) {
    // Starting from zero leaves out stacks without partners, so a board with no match yields no
    // pour.
    if (const int count = CountPartners(board, slot); count > most) {
      most = count;
      busiest = slot;
    }
  }
  return busiest == kNoSlot ? std::nullopt : PourAround(board, busiest);
}

HexaDataElement ApplyPour(Board& board, Pour pour) {
  const HexaDataElement run = TakeTopRun(board[pour.donor]);
  board[pour.receiver].AddHexaData(run);
  return run;
}

HexaDataElement TakeTopRun(HexaData& slot) {
  // Calling back() on an empty list is undefined, so a caller must know that the stack has a run.
  const HexaDataElement run = slot.Datas.back();
  slot.Datas.pop_back();
  return run;
}

}  // namespace hexpour
