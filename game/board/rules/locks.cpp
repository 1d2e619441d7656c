/*
 * Opens locks in two ways: ice and wood lose a layer when a neighbour is collected, while goal and
 * grass locks are tested against progress.
 */
#include "game/board/rules/locks.h"

namespace hexpour {

LockStep StepLock(HexaData& slot, HexaTypeUnlock kind) {
  if (slot.Type != kind) return LockStep::Ignored;
  // A ValueLock of 2 gives Worn, then Opened.
  if (--slot.ValueLock > 0) return LockStep::Worn;
  slot.Type = HexaTypeUnlock::Unlock;
  return LockStep::Opened;
}

bool OpensAtProgress(const HexaData& slot, int progress) {
  return (slot.Type == HexaTypeUnlock::LockHexa || slot.Type == HexaTypeUnlock::LockGrass) &&
         slot.ValueLock <= progress;
}

bool OpenIfBareIce(HexaData& slot) {
  if (slot.Type != HexaTypeUnlock::LockIce || !slot.Datas.empty()) return false;
  slot.Type = HexaTypeUnlock::Unlock;
  return true;
}

void CountOpenedLock(LevelRequirmentData& goal, HexaTypeUnlock kind) {
  goal.CheckDone(0, kind == HexaTypeUnlock::LockWood, kind == HexaTypeUnlock::LockIce);
}

void WearLocksAround(Board& board, int slot, LevelRequirmentData& goal) {
  for (Side side : kLockStepOrder) {
    const int neighbour = board.Neighbour(slot, side);
    if (neighbour == kNoSlot) continue;
    // A visit takes one layer at most: opened ice has become Unlock, which the wood step ignores.
    for (HexaTypeUnlock kind : {HexaTypeUnlock::LockIce, HexaTypeUnlock::LockWood}) {
      if (StepLock(board[neighbour], kind) == LockStep::Opened) CountOpenedLock(goal, kind);
    }
  }
}

// The goal is a copy, because CheckDone also lowers counters.
bool IsGoalMet(LevelRequirmentData goal, int progress) { return goal.CheckDone(progress, 0, 0); }

}  // namespace hexpour
