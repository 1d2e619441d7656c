/*
 * Chooses the next placement in simulated games. Both players go through the same moves, each
 * piece left in the tray on each free slot. The reference player tries each one on its own match,
 * chain included, and scores the board that results; the random player draws from the list.
 */
#include "tools/levels/players.h"

#include <limits>

#include "game/board/rules/chain.h"
#include "tools/levels/chance.h"

namespace hexpour {
namespace {

// What the reference player likes, and how much.
constexpr struct {
  // Stands alone when the match is won, so winning moves are equal and the first one found is
  // taken.
  int win = 1'000'000;
  int tile_collected = 2;
  int free_slot = 20;
  int run_on_board = -10;
  int stack_walled_in = -8;
  int lock_layer = -40;
  int top_tile_beside_layers = 2;
} kWorth;

bool HasLayers(const HexaData& slot) {
  return slot.Type == HexaTypeUnlock::LockIce || slot.Type == HexaTypeUnlock::LockWood;
}

// Higher is better. A stack of three runs, with no layers on it or beside it and no free
// neighbour, scores -8 - 30 = -38.
int WorthOfSlot(const Board& board, int slot) {
  const HexaData& stack = board[slot];
  if (IsFree(stack)) return kWorth.free_slot;
  int worth = HasLayers(stack) ? kWorth.lock_layer * stack.ValueLock : 0;
  if (stack.Datas.empty()) return worth;

  bool reachable = false;
  for (Side side : kSides) {
    const int neighbour = board.Neighbour(slot, side);
    if (neighbour == kNoSlot) continue;
    reachable |= IsFree(board[neighbour]);
    if (HasLayers(board[neighbour])) worth += kWorth.top_tile_beside_layers * TopRunSize(stack);
  }
  if (!reachable) worth += kWorth.stack_walled_in;
  return worth + kWorth.run_on_board * static_cast<int>(stack.Datas.size());
}

int WorthOf(const Match& match) {
  if (match.IsWon()) return kWorth.win;
  int worth = kWorth.tile_collected * match.Progress();
  for (int slot = 0; slot < match.GetBoard().Size(); ++slot) worth += WorthOfSlot(match.GetBoard(), slot);
  return worth;
}

void ForEachMove(const Board& board, const Tray& tray, auto&& visit) {
  for (int piece = 0; piece < kTraySize; ++piece) {
    if (tray[piece].Datas.empty()) continue;
    for (int slot = 0; slot < board.Size(); ++slot) {
      if (IsFree(board[slot])) visit(Move{piece, slot});
    }
  }
}

}  // namespace

Move ReferencePlayer::Choose(const Match& match, const Tray& tray) {
  Move best;
  int best_worth = std::numeric_limits<int>::min();
  ForEachMove(match.GetBoard(), tray, [&](Move move) {
    const HexaData& piece = tray[move.piece];
    // The trial still holds the outcome of the move before, so it is set back first.
    trial_.Mirror(match);
    trial_.Place(piece, move.slot);
    // The other pieces must be placed too, so a piece is not blamed for the runs that it brings.
    const int worth = WorthOf(trial_) - kWorth.run_on_board * static_cast<int>(piece.Datas.size());
    // Strictly greater, so the earliest of equal moves wins and the choice is repeatable.
    if (worth > best_worth) {
      best_worth = worth;
      best = move;
    }
  });
  return best;
}

Move RandomMove(const Match& match, const Tray& tray, Random& random) {
  std::vector<Move> moves;
  ForEachMove(match.GetBoard(), tray, [&](Move move) { moves.push_back(move); });
  return Pick(moves, random);
}

}  // namespace hexpour
