// What a launch makes of the saved files, and what the clock does from then on.
#include <gmock/gmock.h>

#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/time_stamp.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

constexpr std::string_view kLaunchTime = "2026-01-05T12:00:00Z";

class StartUpTest : public BoardJourney {
 protected:
  // Writes `player` as the test has left it, so every change to it has to come before this call.
  void Start() {
    saved.Write(kPlayerFile, ToJson(player).Dump());
    Launch();
    AwaitTray();
  }

  // Calls the game's one-second step directly and runs no frames, so whole periods pass at once.
  static void Tick(int seconds) {
    while (seconds-- > 0) Flow().CountTime();
  }
};

TEST_F(StartUpTest, ASavedLevelThatCannotBePlayedGivesWayToAFreshOne) {
  LevelData unsound = LevelOn("r3");
  unsound.HexaBlocks[0]->Datas[0].Value = -3;
  const std::string bad = std::string(kSessionFile) + ".bad";
  // Only text that holds a level with damaged content is set aside as a .bad file. That case must
  // come last, because the file stays and would spoil the checks of the other two.
  for (const auto& [text, damaged] : {std::pair<std::string, bool>("null", false),
                                      {R"({"Level":0})", false},
                                      {ToJson(unsound).Dump(), true}}) {
    saved.Write(kSessionFile, text);
    Start();
    EXPECT_EQ(Level().resource->Level, 1);
    EXPECT_EQ(saved.Exists(bad), damaged);
  }
}

TEST_F(StartUpTest, TheEndlessModeKeepsItsSavedBoardAndScoresButNotItsStages) {
  // The board holds ten tiles ready to leave, and Datas is left empty, so the stages found after
  // the relaunch cannot come from this file.
  const LevelClassicModel left{.HexaBlocks = LevelOn("r10").HexaBlocks, .CurrentScore = 45, .HighScore = 50};
  saved.Write(kEndlessFile, ToJson(left).Dump());
  Start();
  EnterEndless();
  // The game is left while the tiles are still flying. Their points must count all the same: 45 +
  // 10 = 55, which also passes the old best of 50.
  ASSERT_EQ(Level().TilesOnTheWay(), 10);
  Relaunch();
  AwaitTray();

  const LevelClassicModel& model = *GameManager::Instance()->levelClassicModel;
  EXPECT_EQ(model.HexaBlocks.size(), 1u);
  EXPECT_FALSE(model.Datas.empty());
  EXPECT_EQ(model.CurrentScore, 55);
  EXPECT_EQ(model.HighScore, 55);
}

TEST_F(StartUpTest, EachLifeIsGrantedOnceAndTakesAWholePeriod) {
  player.Live = 2;
  // The period began so long ago that 15 seconds of it are left, and the wait of 20 passes its end
  // once.
  player.TimeLiveCount = StampAfter(kLaunchTime, 15 - kLifePeriod);
  Start();
  game->Wait(20);
  EXPECT_EQ(Module::DrLive(), 3);
  Relaunch();
  AwaitTray();
  EXPECT_EQ(Module::DrLive(), 3);

  Tick(2 * kLifePeriod);
  EXPECT_EQ(Module::DrLive(), 5);
  // With all five lives there is nothing to wait for, so the stamp is cleared. Losing one starts a
  // whole new period, which the next ticks measure to the second.
  EXPECT_EQ(GameConfig::Data().TimeLiveCount, "");
  Module::SetDrLive(4);
  Tick(kLifePeriod - 1);
  EXPECT_EQ(Module::DrLive(), 4);
  Tick(1);
  EXPECT_EQ(Module::DrLive(), 5);
}

TEST_F(StartUpTest, TheClockEndsEachPeriodWhenItRunsOut) {
  constexpr int kLeft = 100;
  player.TimeCDDaily[0] = StampAfter(kLaunchTime, kLeft - kFreeDailyPeriod);
  // This stamp is the end of its period, whereas the other three are starts. All four periods
  // therefore run out 100 seconds after the launch.
  player.TimeInfinitiCount = StampAfter(kLaunchTime, kLeft);
  player.TimeOpenEventWinStreak = StampAfter(kLaunchTime, kLeft - kWinStreakPeriod);
  player.TimeRank = StampAfter(kLaunchTime, kLeft - kWeek);
  player.CurrentStateWinStreak = 4;
  Start();
  const DataConfig& data = GameConfig::Data();
  const auto stamps = [&] {
    return std::array{data.TimeCDDaily[0], data.TimeInfinitiCount, data.TimeOpenEventWinStreak,
                      data.TimeRank};
  };
  const auto running = stamps();
  // The launch has used up some seconds, so the ticks go by what is left and stop one short of the
  // end.
  Tick(Flow().CountDownInfinity - 1);
  EXPECT_EQ(stamps(), running);
  Tick(1);
  // The first three periods end and leave no stamp, while the ranking starts its next week at
  // once.
  EXPECT_THAT(stamps(), testing::ElementsAre("", "", "", Module::UtcNow()));
  EXPECT_EQ(data.CurrentStateWinStreak, 0);
  EXPECT_EQ(Flow().CountDownRank, kWeek);
}

}  // namespace
}  // namespace hexpour
