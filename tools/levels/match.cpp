/*
 * Plays a placement and all that it sets off in one call. Place puts the piece down and, if that
 * starts anything, RunChain takes turns at pouring and collecting until neither is possible.
 * Progress grows only in Collect, which therefore also wears locks and opens slots.
 */
#include "tools/levels/match.h"

#include "game/board/rules/chain.h"
#include "game/board/rules/locks.h"

namespace hexpour {

Match::Match(const SlotList& slots, const LevelRequirmentData& goal, int progress)
    : board_(CopyOf(slots)), goal_(goal), progress_(progress) {}

// Both matches must have the same slots in the same order. Equal tile lists are not copied again.
void Match::Mirror(const Match& other) {
  for (int slot = 0; slot < board_.Size(); ++slot) {
    HexaData& to = board_[slot];
    const HexaData& from = other.board_[slot];
    if (to.Datas != from.Datas) to.Datas = from.Datas;
    to.Type = from.Type;
    to.ValueLock = from.ValueLock;
  }
  goal_ = other.goal_;
  progress_ = other.progress_;
}

void Match::Place(const HexaData& piece, int slot) {
  PlacePiece(board_[slot], piece);
  // The board was at rest, so nothing can happen unless it starts at the new stack.
  if (const auto pour = PourAround(board_, slot)) {
    ApplyPour(board_, *pour);
  } else if (!CanCollect(board_[slot])) {
    return;
  }
  RunChain();
}

bool Match::IsWon() const { return IsGoalMet(goal_, progress_); }

void Match::RunChain() {
  // Collecting can uncover a colour that pours again, so the loop ends only after a pass that
  // collects nothing.
  for (bool collected = true; collected;) {
    while (const auto pour = NextPour(board_)) {
      ApplyPour(board_, *pour);
      if (Overflows(board_[pour->receiver])) Collect(pour->receiver);
    }
    collected = false;
    for (int slot = 0; slot < board_.Size(); ++slot) {
      if (!CanCollect(board_[slot])) continue;
      Collect(slot);
      collected = true;
    }
  }
}

void Match::Collect(int slot) {
  // Comes before the slots are tested, so a run that reaches a slot's mark opens it at once.
  progress_ += TakeTopRun(board_[slot]).Value;
  WearLocksAround(board_, slot, goal_);
  for (const auto& other : board_.Slots()) {
    if (OpensAtProgress(*other, progress_)) other->Type = HexaTypeUnlock::Unlock;
  }
}

}  // namespace hexpour
