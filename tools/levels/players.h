#pragma once

#include "game/board/rules/tray.h"
#include "tools/levels/match.h"

// Neither player uses a booster, a coin, a video or a revive. Both need a free slot and a piece in the tray.
namespace hexpour {

struct Move {
  int piece = 0;
  int slot = kNoSlot;
};

// Tries every piece on every free slot and takes the move that leaves the best board. It looks no further.
class ReferencePlayer {
 public:
  explicit ReferencePlayer(const Match& match) : trial_(match) {}

  Move Choose(const Match& match, const Tray& tray);

 private:
  Match trial_;
};

Move RandomMove(const Match& match, const Tray& tray, Random& random);

}  // namespace hexpour
