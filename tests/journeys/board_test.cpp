/*
 * Plays levels through the driver's pointer and widgets and checks the rules of the board: where
 * pieces land, how locks open, what boosters do, and when a level is won, lost, saved or resumed.
 * Most tests build a small board with LevelOn and Column, one short code to a slot, and hand it to
 * Resume; the tutorial tests launch as a new player instead. Values put into player or options
 * have to be set before that launch. The board goes on moving after a press, so tests settle or
 * wait before they read Level(), the saved files or the reported events.
 */
#include <gmock/gmock.h>

#include "app/settings.h"
#include "engine/ui/image.h"
#include "game/board/effects/tutorial_ctrol.h"
#include "game/board/level_file.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/core/kernel.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

using enum HexaTypeUnlock;

class BoardTest : public BoardJourney {
 protected:
  // The parameters of each analytics event of that name, since the last call.
  std::vector<Json> Reported(std::string_view name) {
    // The game gets ten seconds to send what it has to report before the events are collected.
    game->Wait(10);
    std::vector<Json> reported;
    for (const OutsideEvent& event : game->Events()) {
      if (event.kind == "analytics" && event.name == name) reported.push_back(event.params);
    }
    return reported;
  }
};

TEST_F(BoardTest, TheFirstLevelTeachesTwoMovesThatCollectTen) {
  Launch();
  const auto pointing = [] {
    const auto& pointer = PoolingManager::Instance()->tutorialCtrol;
    // The pointer may not exist yet in the first frames, so it is checked before it is asked
    // whether it is active.
    return pointer && pointer->ActiveSelf();
  };
  WaitUntil(pointing);
  Settle();
  game->Place(0, 5);
  WaitUntil(pointing);
  game->Place(1, Level().GetBoard().Neighbour(5, Side::RightTop));
  Settle();

  EXPECT_FALSE(pointing());
  const Json state = game->State();
  EXPECT_EQ(state["progress"], Json(10));
  EXPECT_EQ(state["player"]["Coin"], Json(1));
  // The ten tiles came from both moves, and once they are collected no slot is left occupied.
  EXPECT_EQ(CountFreeSlots(Level().GetBoard()), Level().GetBoard().Size());
  EXPECT_EQ(Reported("tutorial_complete").size(), 1u);
}

// A new player drags as the hand shows, from where it takes the piece to where it ends.
class TutorialHandTest : public BoardJourney, public testing::WithParamInterface<Vec2> {};

TEST_P(TutorialHandTest, APieceReleasedWhereTheHandEndsLandsOnTheSlotThatGlows) {
  options.size = GetParam();
  Launch();
  const TutorialCtrol* pointer = nullptr;
  const auto pointing = [&pointer] {
    pointer = PoolingManager::Instance()->tutorialCtrol;
    return pointer && pointer->ActiveSelf();
  };
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    WaitUntil(pointing);
    Settle();
    const HexaBlock* target = Level().tutorialTarget;
    // The hand points at slot 5 first and then at its upper right neighbour, the same two moves
    // that the first level's test makes.
    ASSERT_EQ(target, &Slot(step == 0 ? 5 : Level().GetBoard().Neighbour(5, Side::RightTop)));
    EXPECT_EQ(Level().LandingSlot(), target);

    const Vec2 from = PixelOf(pointer->startPoint), to = PixelOf(pointer->endPoint);
    game->Down(from);
    // The drag goes through points on the way instead of jumping, and the slot has to be chosen
    // before the release.
    for (const float t : {0.25f, 0.5f, 0.75f, 1.0f}) game->Move(Lerp(from, to, t));
    EXPECT_EQ(Level().curentHexaBlockSelection, target);
    game->Up();
    EXPECT_GT(target->GetData().GetCountHexa(), 0);
  }
  Settle();

  // The driver's own drag lands where it is told, whatever the shape of the window.
  ASSERT_TRUE(Level().hexaGetBlocks[2]->HasRuns());
  game->Place(2, 0);
  EXPECT_GT(TilesOn(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialHandTest,
                         testing::Values(Vec2(540, 960), Vec2(540, 1170), Vec2(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(BoardTest, APieceLandsOnlyOnAFreeSlotAndOnlyWhenThePlayerLetsGo) {
  Resume(LevelOn(Column({"r3", "$50", ".", "."})));
  Settle();
  const HexaGetBlock& piece = *Level().hexaGetBlocks[0];
  const Vec3 rest = piece.GetNode().Position();
  // Slot 0 holds tiles and slot 1 is a coin lock, so both have to turn the piece away.
  for (int slot : {0, 1}) {
    game->Place(0, slot);
    Settle();
  }
  game->Down(PixelOf(rest + HexaGetBlock::kStackBase));
  // A held piece aims ahead of the pointer by kAimAhead, so the pointer stops short by as much to
  // choose slot 2.
  game->Move(PixelOf(Slot(2).GetNode().Position() - LevelControl::kAimAhead));
  EXPECT_EQ(Level().curentHexaBlockSelection, &Slot(2));
  // The game goes to the background in the middle of the drag. That ends the drag without a drop,
  // and the release that follows must not place the piece either.
  game->Away(1);
  game->Up();
  Settle();
  EXPECT_TRUE(piece.HasRuns());
  EXPECT_LT(glm::distance(piece.GetNode().Position(), rest), 0.01f);

  game->Place(0, 2);
  EXPECT_FALSE(piece.HasRuns());
  EXPECT_GT(TilesOn(2), 0);
}

TEST_F(BoardTest, TheBoardTurnsWithADragAndSnapsToASixth) {
  Resume(LevelOn(Column({".", ".", "."})));
  // The pixel of a point 4 units from the middle of the board, at the given angle around it.
  const auto around = [](float degrees) { return PixelOf(Euler({0, degrees, 0}) * kForward * 4.0f); };
  // The turns add up: 89 snaps to 60, 60 + 31 = 91 to 120, 120 - 20 = 100 back to 120, and 120 -
  // 170 = -50 to -60, which reads as 300.
  for (auto [dragged, angle] : {std::pair(89, 60), {31, 120}, {-20, 120}, {-170, 300}}) {
    game->Down(around(10));
    game->Move(around(10 + dragged));
    game->Up();
    game->Wait(0.3);
    EXPECT_NEAR(Level().GetTrfPlane().EulerAngles().y, angle, 0.1);
  }
}

TEST_F(BoardTest, ACoinLockOpensForItsPriceAndOnlyOnce) {
  player.Coin = 70;
  Resume(LevelOn(Column({"$50", "$50", "."})));
  // With 70 coins the first click pays 50 and leaves 20, the second finds the slot open and costs
  // nothing, and the third cannot pay for the other lock.
  for (int slot : {0, 0, 1}) Click(slot);
  EXPECT_EQ(Module::DrCoin(), 20);
  EXPECT_EQ(Slot(0).GetData().Type, Unlock);
  EXPECT_EQ(Slot(1).GetData().Type, LockCoin);
  const auto spent = Reported("spend_virtual_currency");
  ASSERT_EQ(spent.size(), 1u);
  EXPECT_EQ(spent[0]["value"].AsString(), "50");
}

TEST_F(BoardTest, AVideoLockOpensOnlyForAVideoWatchedToItsEnd) {
  Resume(LevelOn(Column({"AD", "."})));
  // The video that is cut short comes first, while the slot is still locked; the one watched to
  // its end then opens that same slot.
  for (const bool watched : {false, true}) {
    WaitUntil([] { return Kernel::Resolve<AdsManager>()->IsVideoAdsReady(); });
    Click(0);
    WaitUntil([] { return TheScene().IsCovered(); });
    game->Wait(watched ? 30 : 0.5);
    TapWhenReady("Ad.btnClose");
    game->Wait(2);
    EXPECT_EQ(Slot(0).GetData().Type, watched ? Unlock : LockAds);
  }
}

TEST_F(BoardTest, APressThatTheInterfaceTakesDoesNotReachTheBoard) {
  Resume(LevelOn(Column({"r3", ".", "."})));
  Settle();
  Node& veil = DialogManager::Instance()->dialogParent->AddChild();
  veil.Stretch();
  // An image over the whole dialog layer that takes presses, so pointer input stops there and the
  // armed boosters below stay armed.
  veil.Add<Image>().presses = Presses::Takes;

  game->Place(0, 1);
  EXPECT_EQ(TilesOn(1), 0);
  for (BoosterType booster : {BoosterType::Hammer, BoosterType::Glove}) {
    Level().UseBooster(booster, nullptr);
    Drag(0, 1);
    EXPECT_TRUE(Level().IsUsingBooster);
  }
}

TEST_F(BoardTest, BoostersStayArmedUntilTheyActAndThenReportOnce) {
  Resume(LevelOn(Column({"r4", ".", "b2", "r3", "I2g3"})));
  int uses = 0;
  Level().UseBooster(BoosterType::Glove, [&] { ++uses; });
  // Neither dropping the stack on its own slot nor on the ice in slot 4 counts as a use. The drag
  // to slot 2 swaps r4 with b2, and the four reds then join the three in slot 3: 2, 7 and 0 tiles.
  Drag(0, 0);
  Drag(0, 4);
  EXPECT_EQ(uses, 0);
  Drag(0, 2);
  Settle();
  EXPECT_EQ(uses, 1);
  EXPECT_THAT((std::array{TilesOn(0), TilesOn(2), TilesOn(3)}), testing::ElementsAre(2, 7, 0));

  Level().UseBooster(BoosterType::Hammer, [&] { ++uses; });
  // The empty slot 1 and the ice in slot 4 leave the hammer armed. Slot 2 loses its 7 tiles, and
  // by the click on slot 0 the hammer is spent, so the 2 tiles there stay.
  for (int slot : {1, 4, 2, 0}) Click(slot);
  Settle();
  EXPECT_EQ(uses, 2);
  EXPECT_THAT((std::array{TilesOn(0), TilesOn(2), TilesOn(4)}), testing::ElementsAre(2, 0, 3));
  EXPECT_FALSE(Level().PendingGame());
}

// Each board is resumed with no free slot, and collects its ten red tiles without freeing one.
TEST_F(BoardTest, AFullBoardIsLostOnlyOnceItsLastCollectionHasHadItsEffect) {
  // The ten reds lie on a blue tile, so their slot stays taken and the neighbour decides. W1 and
  // #10 open through this collection and leave room to play on, while #11 and W2 stay shut. W2
  // loses even with a goal of 10, because its lock is a goal of its own.
  const struct {
    std::string_view neighbour;
    int goal;
    bool won, lost;
  } cases[] = {
      {"g1", 10, true, false},  {"g1", 11, false, true}, {"W1", 11, false, false},  {"#10", 11, false, false},
      {"#11", 11, false, true}, {"W2", 10, false, true}, {"I1g1", 10, true, false},
  };
  for (const auto& [neighbour, goal, won, lost] : cases) {
    SCOPED_TRACE(testing::Message() << neighbour << " with a goal of " << goal);
    Resume(LevelOn(Column({"b1r10", neighbour}), goal));
    WaitUntil([] { return !Level().IsUnderWay(); });
    EXPECT_EQ(Level().CountRequirmentProcess(), 10);
    EXPECT_EQ(IsWon(), won);
    EXPECT_EQ(IsLost(), lost);
  }
}

TEST_F(BoardTest, AReviveClearsTwoStacksAndWaivesTheLockGoals) {
  Resume(LevelOn(Column({"b1", "r1", "g1", "W2"})));
  ASSERT_TRUE(IsLost());
  Flow().Revive();
  WaitUntil([] { return Flow().isGamePlay; });
  EXPECT_EQ(CountFreeSlots(Level().GetBoard()), 2);
  EXPECT_EQ(Level().resource->RequirmentData.CurrentHexaWoodRequirment, 0);
}

TEST_F(BoardTest, AReviveWinsALevelThatLackedOnlyItsLocks) {
  // The ten tiles are collected at once and the goal of 10 is met, but W2 still counts as
  // unfinished and the board is full. Once the revive waives the lock, the win has to come without
  // another move.
  Resume(LevelOn(Column({"b1r10", "W2"}), 10));
  WaitUntil(IsLost);
  Flow().Revive();
  WaitUntil([this] { return Shows("Popup_Win.btnNext"); }, 10);
}

TEST_F(BoardTest, QuittingAtAnyMomentOfAWinKeepsItAndCountsItOnce) {
  // The quits fall from 0 to 1.8 seconds after the win, in steps of 0.3. A second count of the
  // same win would take CurrentLevel past 2.
  for (double seconds = 0; seconds < 2; seconds += 0.3) {
    SCOPED_TRACE(seconds);
    Resume(LevelOn(Column({"r10", "W1", "b8"}), 10));
    WaitUntil(IsWon);
    game->Wait(seconds);
    Relaunch().Wait(15);
    EXPECT_EQ(GameConfig::Data().CurrentLevel, 2);
    game->Quit();
    EXPECT_EQ(saved.Read(kSessionFile), "null");
  }
}

TEST_F(BoardTest, ABoardThatCannotBeReadIsNamedAndCanBeLeftOrTriedAgain) {
  const TempFolder folder;
  std::filesystem::copy(OpenAssets().Root(), folder.Path(), std::filesystem::copy_options::recursive);
  // The game reads its assets from this copy, so files can be renamed away without touching the
  // shared ones.
  DiskStore assets(options.assetsDir = folder.Path());
  // A player at level 60 is served the file numbered 59, which is why that one is hidden.
  for (const auto& [path, button] : {std::pair(LevelPath(59), "UIMainMenu.btnPlay"),
                                     {std::string(kClassicTemplatePath), "UIMainMenu.btnClassicMode"}}) {
    assets.Rename(path, "aside");
    saved.Write(kSessionFile, "null");
    player.RemoveAds = true;
    StartAtHome(60);
    TapWhenReady(button);
    // The first failure is closed and the second is retried, which covers both ways out of the
    // dialog.
    TapWhenReady("Popup_Whoops.btnClose");
    TapWhenReady(button);
    WaitUntil([this] { return CanPress("Popup_Whoops.btnReload"); });
    EXPECT_THAT(TextOf("Popup_Whoops.txtDesc"), testing::HasSubstr(path));

    assets.Rename("aside", path);
    game->Tap("Popup_Whoops.btnReload");
    AwaitTray();
    // The failed attempts must not have cost a life.
    EXPECT_EQ(Module::DrLive(), kMaxLives);
    game.reset();
  }
}

TEST_F(BoardTest, AWinMovesOnALevelAndUpTheStreakAndLeavesNothingToResume) {
  player.TimeOpenEventWinStreak = "2026-01-05T00:00:00Z";
  player.IsNewEventWinStreak = false;
  player.CurrentStateWinStreak = 2;
  Resume(LevelOn(Column({"r10", "."}), 10));
  WaitUntil([] { return GameConfig::Data().CurrentLevel == 2; });
  EXPECT_EQ(GameConfig::Data().CurrentStateWinStreak, 3);
  EXPECT_TRUE(GameConfig::Data().IsNewRewardStreak);
  game->Quit();
  EXPECT_EQ(saved.Read(kSessionFile), "null");
}

TEST_F(BoardTest, OnlyTheEarlyLevelsAndEveryTenthAreMilestonesAndEachOnce) {
  // The order matters: 30 comes twice because its second start must report nothing. 31 is not a
  // tenth, and 110 is expected to stay silent although 100 reports.
  for (auto [number, events] : {std::pair(30, 1u), {30, 0u}, {31, 0u}, {100, 1u}, {110, 0u}}) {
    LevelData level = LevelOn(".");
    level.Level = number;
    Resume(level);
    EXPECT_EQ(Reported(fmt::format("start_level_{:03}", number)).size(), events) << number;
    game->Quit();
  }
}

TEST_F(BoardTest, AResumedLevelCountsTheIceThatWasPouredBare) {
  LevelData level = LevelOn(Column({"I2g3", "."}), 10);
  // Slot 0 keeps its ice but has no tiles left, as if they had been poured away, and the ten
  // already collected meet the goal. Resuming has to find the win without a move.
  level.HexaBlocks[0]->Datas.clear();
  level.SaveRequirmentSession.HexaStackRequirment = 10;
  Resume(level);
  EXPECT_TRUE(IsWon());
}

TEST_F(BoardTest, LeavingAtAnyMomentKeepsTheCollectedTilesAndSparesTheNextBoard) {
  // The two stacks of six pour together and are collected over time, so leaving at 0.1 to 2.9
  // seconds catches the collection at different stages.
  for (double seconds = 0.1; seconds < 3; seconds += 0.4) {
    SCOPED_TRACE(seconds);
    Resume(LevelOn(Column({"W1", "r6", "r6", "."})));
    game->Wait(seconds);
    const int left = TilesOn(1) + TilesOn(2);
    Flow().QuitGame();
    game->Away(1);
    const auto kept = FromJson<LevelData>(Json::Parse(saved.Read(kSessionFile)));
    // Tiles gone from the board have to be in the saved count already: with 5 of the 12 left, 7
    // are saved. The wood lock is counted off only when none are left.
    EXPECT_EQ(kept.SaveRequirmentSession.HexaStackRequirment, 12 - left);
    EXPECT_EQ(kept.RequirmentData.CurrentHexaWoodRequirment, left == 0 ? 0 : 1);

    // This board has its wood lock in another slot. Five seconds give anything still pending from
    // the old board time to arrive, and it must neither add to the count nor open the lock.
    Flow().LoadOldSession(LevelOn(Column({"b3", "g3", "W1", "."})));
    game->Wait(5);
    EXPECT_EQ(Level().CountRequirmentProcess(), 0);
    EXPECT_EQ(Slot(2).GetData().Type, LockWood);
  }
}

}  // namespace
}  // namespace hexpour
