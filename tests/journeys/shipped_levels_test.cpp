#include "game/board/level_file.h"
#include "platform/desktop/system.h"
#include "tests/support/board_journey.h"
#include "tools/levels/players.h"

namespace hexpour {
namespace {

// The levels' win rates are measured on a Match. They hold for the game only if it plays just the same.
class ShippedLevel : public BoardJourney, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, PlaysOutMoveByMoveAsTheReferencePlayerForesees) {
  LevelData level = ReadLevel(DiskStore(ProgramFolder() / "assets"), GetParam() - 1);
  level.RequirmentData.StartLevel();
  Match match(level.HexaBlocks, level.RequirmentData, 0);
  ReferencePlayer reference(match);
  player.RemoveAds = true;
  Resume(level);

  for (int placements = 0; !match.IsWon(); ++placements) {
    Settle();
    ASSERT_EQ(ToJson(Level().GetBoard().Slots()).Dump(), ToJson(match.GetBoard().Slots()).Dump())
        << placements;
    ASSERT_EQ(Level().CountRequirmentProcess(), match.Progress()) << placements;
    if (match.IsOver()) break;

    const Tray tray = TrayShown();
    const Move move = reference.Choose(match, tray);
    match.Place(tray[move.piece], move.slot);
    game->Place(move.piece, move.slot);
  }
  WaitUntil(match.IsWon() ? IsWon : IsLost);
}

// The tutorial, goal locks, wood, ice, a mix of locks and the last level.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::Values(1, 8, 17, 32, 60, 500),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace hexpour
