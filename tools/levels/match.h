#pragma once

#include "game/board/level_data.h"
#include "game/board/rules/board.h"

namespace hexpour {

// A board in play with time taken out: by the game's own rules, each placement runs its whole chain at once.
// It plays on a copy of the slots that it is given.
class Match {
 public:
  // `goal` has its lock counters started.
  Match(const SlotList& slots, const LevelRequirmentData& goal, int progress);
  Match(const Match& other) : Match(other.board_.Slots(), other.goal_, other.progress_) {}
  Match& operator=(const Match&) = delete;

  // Takes on the state of another match on the same board, cheaply enough to do for every move considered.
  void Mirror(const Match& other);
  void Place(const HexaData& piece, int slot);

  const Board& GetBoard() const { return board_; }
  int Progress() const { return progress_; }
  bool IsWon() const;
  bool IsOver() const { return IsWon() || IsFull(board_); }

 private:
  void RunChain();
  void Collect(int slot);

  Board board_;
  LevelRequirmentData goal_;
  int progress_;
};

}  // namespace hexpour
