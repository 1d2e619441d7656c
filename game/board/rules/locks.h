#pragma once

#include "game/board/level_data.h"
#include "game/board/rules/board.h"

namespace hexpour {

// The order in which a collection wears down its neighbours' ice and wood.
inline constexpr Side kLockStepOrder[] = {Side::Top,      Side::Bot,     Side::RightBot,
                                          Side::RightTop, Side::LeftBot, Side::LeftTop};

enum class LockStep { Ignored, Worn, Opened };

// Takes a layer off a slot whose lock is `kind`, ice or wood, and opens it with the last one.
LockStep StepLock(HexaData& slot, HexaTypeUnlock kind);

// Whether the slot has a goal or grass lock that this much progress opens.
bool OpensAtProgress(const HexaData& slot, int progress);

// Ice holds only where there are tiles: when a board is built, a bare ice slot opens. Tells whether it did.
bool OpenIfBareIce(HexaData& slot);

// Lowers the goal's counter for an opened lock of this kind, if it has one.
void CountOpenedLock(LevelRequirmentData& goal, HexaTypeUnlock kind);
// All the lock steps of a collection on that slot.
void WearLocksAround(Board& board, int slot, LevelRequirmentData& goal);
// The win test.
bool IsGoalMet(LevelRequirmentData goal, int progress);

}  // namespace hexpour
