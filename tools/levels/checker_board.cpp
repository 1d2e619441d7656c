/*
 * Judges a board, and then the level around it, by gathering a sentence for each broken rule
 * instead of stopping at the first. The level check starts from the board check on the same slots
 * and adds the rules that need the goal and the colours. A slot number means the same place in the
 * board and in the shape derived from it, so links, locks and cells are compared by index.
 */
#include <set>

#include "game/board/rules/chain.h"
#include "tools/levels/checker.h"
#include "tools/levels/view.h"

namespace hexpour {
namespace {

using enum HexaTypeUnlock;

constexpr int kFewestFreeSlots = 8;
constexpr int kFewestOpenNeighboursOfLayers = 2;

// Whether the slots are the very ones that their cells give: distinct, on the grid, and linked both ways.
bool LinksMatchPositions(const Board& board, const Shape& shape) {
  for (int slot = 0; slot < board.Size(); ++slot) {
    const HexaData& data = board[slot];
    // IndexOf gives the first match, so a second slot on the same cell gets the earlier number and
    // fails here.
    if (board.Find(data.ID) != slot || IndexOf(shape, shape[slot]) != slot) return false;
    // The cell was rounded from the position, so going back shows how far off the grid the slot
    // is: an X of 1.9 rounds to column 1, which lies at 1.819.
    if (glm::distance(PositionOf(shape[slot]), Vec2(data.PositionX, data.PositionZ)) > 0.01f) return false;
    for (Side side : kSides) {
      const int neighbour = IndexOf(shape, Step(shape[slot], side));
      if (data.*NeighbourField(side) != (neighbour == kNoSlot ? "" : board[neighbour].ID)) return false;
    }
  }
  return true;
}

int CountOpenNeighbours(const Board& board, int slot) {
  return static_cast<int>(std::ranges::count_if(kSides, [&](Side side) {
    const int neighbour = board.Neighbour(slot, side);
    return neighbour != kNoSlot && board[neighbour].Type == Unlock;
  }));
}

}  // namespace

Faults FaultsOfBoard(const SlotList& slots) {
  const Board board(slots);
  const Shape shape = ShapeOf(slots);
  Faults faults;
  if (!LinksMatchPositions(board, shape)) faults.push_back("links and positions disagree");
  if (!FitsTheView(shape)) faults.push_back("the board does not fit the view");
  if (NextPour(board)) faults.push_back("starting stacks pour at once");
  if (CountFreeSlots(board) < kFewestFreeSlots) faults.push_back("too few slots are free");

  // The slots that open without a video or coins. They must hang together by themselves, so that a
  // player who never pays still has one whole board.
  Shape unpaid;
  for (int slot = 0; slot < board.Size(); ++slot) {
    const HexaData& data = board[slot];
    const bool layered = data.Type == LockIce || data.Type == LockWood;
    if (data.Type != LockAds && data.Type != LockCoin) unpaid.push_back(shape[slot]);
    if (CanCollect(data)) faults.push_back("a starting stack is collected at once");
    if (data.Type == LockGrass) faults.push_back("a grass lock cannot be seen");
    // Both sides are equal in just the two bad cases: ice without tiles (true, true) and another
    // lock with tiles (false, false).
    if (data.Type != Unlock && data.Datas.empty() == (data.Type == LockIce)) {
      faults.push_back("ice must hold tiles, and other locks none");
    }
    if (data.Type != Unlock && data.Type != LockAds && data.ValueLock <= 0)
      faults.push_back("a lock has no value");
    if (layered && CountOpenNeighbours(board, slot) < kFewestOpenNeighboursOfLayers)
      faults.push_back("ice or wood is out of reach");
    if (data.Type == Unlock && CountOpenNeighbours(board, slot) == 0) faults.push_back("a slot is cut off");
  }
  // IsConnected starts from the first cell, so the test for an empty list has to come before it.
  if (!IsConnected(shape) || unpaid.empty() || !IsConnected(unpaid))
    faults.push_back("the board falls apart");
  return faults;
}

Faults FaultsOfLevel(const LevelData& level) {
  Faults faults = FaultsOfBoard(level.HexaBlocks);
  const auto count = [&](HexaTypeUnlock kind) {
    return std::ranges::count(level.HexaBlocks, kind, &HexaData::Type);
  };
  // The goal counts slots, not layers: two wood locks of three layers each make 2.
  if (count(LockWood) != level.RequirmentData.HexaWoodRequirment ||
      count(LockIce) != level.RequirmentData.HexaIceRequirment) {
    faults.push_back("the goal does not match the wood and ice");
  }
  if (level.SaveRequirmentSession.HexaStackRequirment != 0) faults.push_back("the goal is already under way");
  const std::set<HexaColor> colors(level.Colors.begin(), level.Colors.end());
  if (colors.size() < 2 || colors.size() != level.Colors.size())
    faults.push_back("the colours are too few or repeat");
  for (const auto& slot : level.HexaBlocks) {
    // With a goal of 150, a lock at 150 would open only when the level is already won; 140 passes.
    if (slot->Type == LockHexa && slot->ValueLock >= level.LevelRequirment)
      faults.push_back("a goal lock opens too late");
    for (HexaDataElement run : slot->Datas) {
      if (!colors.contains(run.Color)) faults.push_back("a stack has a colour that is never dealt");
    }
  }
  return faults;
}

}  // namespace hexpour
