// Seeded games on the real components, played carelessly and without waiting for anything to end.
#include <algorithm>

#include "app/settings.h"
#include "game/board/level_file.h"
#include "game/board/pooling_manager.h"
#include "game/board/rules/locks.h"
#include "game/screens/level/ui_control.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

constexpr int kMoves = 80;

class RandomGames : public BoardJourney {
 protected:
  void Play(int seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    random_ = Random(options.seed = seed);
    endless_ = seed % 5 == 0;
    LevelData level = ReadLevel(OpenAssets(), random_.Range(1, kLevelCount));
    level.RequirmentData.StartLevel();
    // Few colours make long chains, for the moves to fall into.
    if (seed % 2 == 0) level.Colors.resize(3);
    // A stray press on a video lock must not stop the game.
    settings = Json::Parse(R"({"ads": {"fail_load": ["rewarded"]}})");
    Resume(level);
    if (endless_) EnterEndless();
    dealt_ = TilesKnown();

    for (int move = 0; move < kMoves && !HasFailure(); ++move) {
      if (IsLost() && !endless_) Revive();
      if (!Flow().isGamePlay) break;
      MakeMove();
      CheckTiles();
      for (int frames = random_.Range(0, 90); frames > 0 && Flow().isGamePlay; --frames) Step();
    }
    WaitUntil([] { return !Flow().isGamePlay || !Level().IsUnderWay(); }, 120);
    CheckOutcome();
  }

 private:
  // On the board, on their way to the goal or counted there.
  static int TilesKnown() {
    int tiles = Level().CountRequirmentProcess() + Level().TilesOnTheWay();
    for (const auto& slot : Level().hexaBlocks) tiles += slot->GetData().GetCountHexa();
    return tiles;
  }

  int AnySlot() { return random_.Range(0, Level().GetBoard().Size()); }

  void Step() {
    game->Wait(1.0 / Driver::kFrameRate);
    CheckTiles();
  }

  void MakeMove() {
    const int roll = random_.Range(0, 100);
    if (roll < 5) return SaveAndResume();
    if (roll < 12) return Hammer();
    if (roll < 32) return Glove();
    if (roll < 35) return Level().SetHexaGetBlocks();
    Place();
  }

  void Place() {
    const int piece = random_.Range(0, 3);
    const HexaGetBlock& block = *Level().hexaGetBlocks[piece];
    if (!block.HasRuns() || block.IsMoving()) return;
    int slot = AnySlot();
    for (int tries = 0; tries < 10 && !Slot(slot).CanAddBlock(); ++tries) slot = AnySlot();

    const int tiles = block.resource->GetCountHexa();
    game->Events();
    game->Place(piece, slot);
    const auto is_landing = [](auto& event) { return event.kind == "haptic" && event.name == "light"; };
    if (std::ranges::any_of(game->Events(), is_landing)) dealt_ += tiles;
  }

  // Without the hint, and with the bars back in their place, so that the tray stays within reach.
  static void Arm(BoosterType booster) {
    Level().UseBooster(booster, nullptr);
    UIControl::Instance()->CallStart();
  }

  void Glove() {
    Arm(BoosterType::Glove);
    // The stacks that are being poured into or collected are the ones to break something with.
    const auto busy = std::ranges::find_if(Level().hexaBlocks, &HexaBlock::IsBusy);
    const int from = AnySlot();
    const int to = busy == Level().hexaBlocks.end() ? AnySlot() : busy - Level().hexaBlocks.begin();
    random_.Range(0, 2) ? Drag(from, to) : Drag(to, from);
    Level().HideUseBooster();
  }

  void Hammer() {
    Arm(BoosterType::Hammer);
    const int slot = AnySlot();
    Click(slot);
    if (Level().IsUsingBooster) return Level().HideUseBooster();
    AwaitRemovals(1, [] { return !Level().PendingGame() || !Flow().isGamePlay; });
  }

  void Revive() {
    UIControl::Instance()->DismissDialogs();
    Flow().Revive();
    AwaitRemovals(2, [] { return Flow().isGamePlay || !PoolingManager::Instance()->IsAnythingInFlight(); });
  }

  // Tiles may now leave uncounted, in so many frames at most.
  void AwaitRemovals(int stacks, const std::function<bool()>& done) {
    WaitUntil([&] {
      if (const int known = TilesKnown(); known < dealt_ && stacks-- > 0) dealt_ = known;
      CheckTiles();
      return done();
    });
  }

  void SaveAndResume() {
    Relaunch();
    AwaitTray();
    if (endless_) EnterEndless();
  }

  void CheckTiles() {
    ASSERT_EQ(TilesKnown(), dealt_);
    for (const auto& slot : Level().hexaBlocks) {
      auto tile = slot->hexaCtrols.begin();
      ASSERT_EQ(std::ssize(slot->hexaCtrols), slot->GetData().GetCountHexa());
      for (HexaDataElement run : slot->GetData().Datas) {
        for (int i = 0; i < run.Value; ++i, ++tile) ASSERT_EQ((*tile)->Color, run.Color);
      }
    }
  }

  void CheckOutcome() {
    const Board& board = Level().GetBoard();
    if (IsWon()) {
      EXPECT_TRUE(IsGoalMet(Level().resource.value().RequirmentData, Level().CountRequirmentProcess()));
      return;
    }
    EXPECT_FALSE(Level().IsUnderWay());
    EXPECT_EQ(IsFull(board), IsLost());
    EXPECT_FALSE(NextPour(board));
    if (IsLost()) return;

    // At rest, every tile that shows stands whole in its stack or in the tray.
    game->Wait(5);
    size_t held = 0;
    for (const auto& piece : Level().hexaGetBlocks) held += piece->hexaCtrols.size();
    for (const auto& slot : Level().hexaBlocks) {
      EXPECT_FALSE(CanCollect(slot->GetData()));
      Vec3 place = slot->GetNode().Position();
      for (const auto& tile : slot->hexaCtrols) {
        EXPECT_LT(glm::distance(tile->GetNode().Position(), place += kUp * slot->dHeight), 0.01f);
        EXPECT_EQ(tile->GetNode().LocalScale(), Vec3(1));
        ++held;
      }
    }
    EXPECT_EQ(std::ranges::count_if(PoolingManager::Instance()->hexaCtrols, &HexaCtrol::ActiveSelf), held);
  }

  Random random_{0};
  bool endless_ = false;
  // The tiles that have come onto the board and were not taken off by a hammer or a saucer.
  int dealt_ = 0;
};

using SlowRandomGames = RandomGames;

TEST_F(RandomGames, KeepEveryTileAndEndPlayableWonOrLost) {
  for (int seed = 1; seed <= 5 && !HasFailure(); ++seed) Play(seed);
}

TEST_F(SlowRandomGames, KeepEveryTileAndEndPlayableWonOrLost) {
  for (int seed = 6; seed <= 100 && !HasFailure(); ++seed) Play(seed);
}

}  // namespace
}  // namespace hexpour
