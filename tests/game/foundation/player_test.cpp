/*
 * Checks how a player's saved record is read, mended, kept and written, and how lives, coins,
 * sounds and time texts behave on top of it. LoadPlayer takes the current time as an argument, so
 * the period tests measure stamps back from one fixed moment. The file tests put raw text into the
 * fixture's files, read it with CustomFile and, where a usable record is needed, pass the result
 * through LoadPlayer. Tests that change lives or switches first set the data that GameConfig
 * shares.
 */
#include <climits>

#include "game/foundation/custom_file.h"
#include "game/foundation/module.h"
#include "game/foundation/player_load.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/time_stamp.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kNow = "2026-01-05T12:00:00Z";
// A negative number gives a stamp in the future: Ago(-9000) is two and a half hours after kNow.
std::string Ago(int seconds) { return StampAfter(kNow, -seconds); }

TEST(LoadPlayer, RefillsLivesOnceHoweverOftenItIsLoaded) {
  struct Case {
    int lives;
    std::string stamp;
    int livesAfter;
    std::string stampAfter;
    int countdown;
  };
  // A life takes 1800 seconds and five are full. With 2 lives and 2400 seconds gone, one life is
  // added and the other 600 seconds stay in the stamp, which leaves 1200 to wait. An empty or
  // unreadable stamp fills the lives, while one in the future adds none and restarts the clock at
  // now. Counts outside 0 to 5 are brought into range, INT_MAX without overflowing.
  const Case cases[] = {
      {2, Ago(2400), 3, Ago(600), 1200}, {4, Ago(1800), 5, "", 1800},       {0, "", 5, "", 1800},
      {0, Ago(2 * kDay), 5, "", 1800},   {1, "rubbish", 5, "", 1800},       {2, Ago(-9000), 2, kNow, 1800},
      {-7, Ago(1799), 0, Ago(1799), 1},  {INT_MAX, Ago(1800), 5, "", 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    const LoadedPlayer once = LoadPlayer(DataConfig{.Live = c.lives, .TimeLiveCount = c.stamp}, kNow);
    // Loading the result again at the same moment must change nothing, or the same wait would be
    // paid out twice.
    for (const LoadedPlayer& player : {once, LoadPlayer(once.data, kNow)}) {
      EXPECT_EQ(player.data.Live, c.livesAfter);
      EXPECT_EQ(player.data.TimeLiveCount, c.stampAfter);
      EXPECT_EQ(player.CountDownLive, c.countdown);
    }
  }
}

TEST(LoadPlayer, KeepsEachPeriodToItsLastSecond) {
  const auto load = [](int secondsLeft) {
    // Each stamp is placed so that its period has secondsLeft to run. The first daily stamp lasts
    // an hour. The second depends on the day: with 1 second left it falls on midnight of kNow's
    // day, with 0 a second earlier, on the day before. TimeInfinitiCount is the moment of the end,
    // whereas the others are moments of the start.
    return LoadPlayer(DataConfig{.TimeCDDaily = {Ago(3600 - secondsLeft), Ago(12 * 3600 + 1 - secondsLeft)},
                                 .TimeInfinitiCount = Ago(-secondsLeft),
                                 .TimeRank = Ago(kWeek - secondsLeft),
                                 .TimeOpenEventWinStreak = Ago(kWinStreakPeriod - secondsLeft),
                                 .CurrentStateWinStreak = 7},
                      kNow);
  };
  const LoadedPlayer kept = load(1);
  for (const int countdown :
       {kept.CountDownTimeDaily, kept.CountDownInfinity, kept.CountDownRank, kept.CountDownWinStreak}) {
    EXPECT_EQ(countdown, 1);
  }
  EXPECT_EQ(kept.data.TimeCDDaily[1], "2026-01-05T00:00:00Z");
  EXPECT_EQ(kept.data.CurrentStateWinStreak, 7);
  EXPECT_EQ(kept.data.CollectWinStreaks.size(), 14u);

  const DataConfig over = load(0).data;
  EXPECT_THAT(over.TimeCDDaily, ElementsAre("", "", "", "", ""));
  EXPECT_EQ(over.TimeInfinitiCount, "");
  // A finished rank period starts afresh from now, whereas the finished daily and infinity stamps
  // are emptied.
  EXPECT_EQ(over.TimeRank, kNow);
  EXPECT_EQ(over.CurrentStateWinStreak, 0);
  EXPECT_TRUE(over.IsNewEventWinStreak && over.IsUpStreak);
}

class PlayerTest : public EngineTest {
 protected:
  // Gives nothing if the file holds null, is damaged or cannot be read; LoadPlayer makes a new
  // player out of that.
  static std::optional<DataConfig> Load() { return CustomFile<DataConfig>::Load("Config", "DataConfig"); }

  const std::string path = "data/Config/DataConfig.txt";
};

TEST_F(PlayerTest, AnOddSavedRecordIsMendedFieldByField) {
  // Two kinds of odd value are mixed here. Those of the wrong type or too large for their field,
  // such as "many" or 2e10, are replaced and named in the log. A readable number outside the
  // game's range, such as -4 coins, is corrected without a log line. Whole numbers written as 3.0
  // or 41.0 are accepted.
  files.contents[path] = R"({"Coin":-4,"Live":3.0,"TimeLiveCount":")" + Ago(60) +
                         R"(","Remove":"many","Swap":2e10,"Name":null,"CurrentLevel":41.0,"TimeLoading":1,)"
                         R"("VolumeMusic":1e40,"VolumeSound":3,"VolumeVibration":"NaN","TimeCDDaily":[7]})";
  const DataConfig mended = LoadPlayer(Load(), kNow).data;
  EXPECT_THAT((std::array{mended.Coin, mended.Live, mended.Remove, mended.Swap, mended.CurrentLevel}),
              ElementsAre(0, 3, 0, 0, 41));
  EXPECT_THAT(
      (std::array{mended.VolumeMusic, mended.VolumeSound, mended.VolumeVibration, mended.TimeLoading}),
      ElementsAre(2, 2, 2, 6));
  EXPECT_THAT(mended.TimeCDDaily, ElementsAre("", "", "", "", ""));
  EXPECT_EQ(mended.MaxSpin, 5);
  // Odd fields inside a readable object do not make the file a damaged one, so no copy is set
  // aside.
  EXPECT_FALSE(files.Exists(path + ".bad"));
  for (const char* field : {"Remove", "Swap", "VolumeMusic", "VolumeVibration", "TimeCDDaily[0]"}) {
    EXPECT_THAT(device.log, Contains(AllOf(HasSubstr(path), HasSubstr(field + std::string(": "))))) << field;
  }
  EXPECT_THAT(device.log, Not(Contains(HasSubstr("Coin:"))));
}

TEST_F(PlayerTest, EachDamagedFileIsKeptUntilFiveNewerOnesAre) {
  // A file that holds null means that there is no player, which is not damage, so nothing is set
  // aside.
  files.contents[path] = "null";
  EXPECT_FALSE(Load());
  EXPECT_FALSE(files.Exists(path + ".bad"));

  // Each damage is met by a new player, saved, and damaged in turn.
  for (const std::string damaged : {"[0]", "{", "[2]", "3", "[4]", "{\"Coin\"", "[6]"}) {
    files.contents[path] = damaged;
    EXPECT_FALSE(Load()) << damaged;
    CustomFile<DataConfig>::Save(LoadPlayer(std::nullopt, kNow).data, "Config", "DataConfig");
  }
  std::vector<std::string> kept;
  for (const std::string name : {".bad", ".bad.1", ".bad.2", ".bad.3", ".bad.4"}) {
    kept.push_back(files.contents[path + name]);
  }
  // The newest damaged text takes the name .bad and the older ones move down by one. After seven
  // damages the first two, "[0]" and "{", have dropped off the end. Valid JSON that is not an
  // object, such as 3, counts as damaged too.
  EXPECT_THAT(kept, ElementsAre("[6]", "{\"Coin\"", "[4]", "3", "[2]"));
  EXPECT_FALSE(files.Exists(path + ".bad.5"));
  // Counts the fields of the whole saved record, so adding or removing a field changes this
  // number.
  EXPECT_EQ(Json::Parse(files.contents[path]).AsObject().size(), 38u);

  // A save that fails for lack of space must leave the earlier file whole, so a player can still
  // be loaded afterwards.
  files.full = true;
  CustomFile<DataConfig>::Save(nullptr, "Config", "DataConfig");
  EXPECT_TRUE(Load());
  EXPECT_THAT(device.log, Contains("Failed to save data to: memory/" + path));
}

TEST_F(PlayerTest, AFileThatCannotBeReadIsNeitherKeptAsideNorSavedOverInItsRun) {
  files.contents[path + "/in the way"] = "";  // a folder in the file's place
  EXPECT_FALSE(Load());
  EXPECT_THAT(device.log, Contains(AllOf(HasSubstr(path), HasSubstr("not saved over in this run"))));
  CustomFile<DataConfig>::Save(LoadPlayer(std::nullopt, kNow).data, "Config", "DataConfig");
  EXPECT_FALSE(files.contents.contains(path));
  EXPECT_FALSE(files.Exists(path + ".bad"));

  // The refusal to save lasts for one run: after a relaunch the same path is written again.
  Relaunch();
  CustomFile<DataConfig>::Save(DataConfig(), "Config", "DataConfig");
  EXPECT_TRUE(files.contents.contains(path));
}

TEST_F(PlayerTest, LivesRunTheRefillClockAndCoinsStopAtTheLimit) {
  EXPECT_EQ(Module::DrLive(), 5);
  GameConfig::SetData(LoadPlayer({}, kNow).data);
  Module::SetDrLive(4);
  Wait(2);
  // The second loss, two seconds later, is held at 0 lives and leaves the stamp of the first loss
  // alone. Were the stamp renewed, each lost life would put off the next refill. Full lives then
  // stop the clock by emptying the stamp.
  Module::SetDrLive(-1);
  EXPECT_EQ(Module::DrLive(), 0);
  EXPECT_EQ(GameConfig::Data().TimeLiveCount, kNow);
  Module::SetDrLive(5);
  EXPECT_EQ(GameConfig::Data().TimeLiveCount, "");

  // Adding 5 to INT_MAX - 1 would overflow an int, so the sum has to stop at the limit.
  Module::SetDrCoin(INT_MAX - 1);
  Module::AddCoins(5);
  EXPECT_EQ(Module::DrCoin(), INT_MAX);
}

TEST_F(PlayerTest, SoundsAndHapticsFollowTheirOwnSwitches) {
  GameConfig::SetData(LoadPlayer({}, kNow).data);
  const auto& sound = Root().AddChild().Add<SoundManager>();
  // A second SoundManager destroys itself within the next frames, and the first stays the shared
  // instance.
  Ref duplicate(Root().AddChild().Add<SoundManager>());
  Frames();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(SoundManager::Instance(), &sound);

  // Numbers past the last clip play the last one, so 99 gives merge_11 and collect_14. Turning
  // VolumeMusic off silences the click effect but not the vibrations, where 0.5 gives a medium
  // impact and 1 a light one.
  sound.PlayMerge(99);
  sound.PlayCollect(99);
  sound.PlayFx(Fx::Flag);
  GameConfig::Data().VolumeMusic = kSwitchOff;
  sound.PlayFx(Fx::Click);
  sound.PlayVibration(0.5f);
  sound.PlayVibration(1);
  EXPECT_THAT(device.sounds, ElementsAre("merge_11", "collect_14", "fx_21"));
  EXPECT_THAT(device.impacts, ElementsAre(Impact::Medium, Impact::Light));
  for (const std::string& clip : device.sounds) EXPECT_TRUE(assets.Exists("sounds/" + clip + ".wav")) << clip;
}

TEST(Module, WritesNumbersAndCountdowns) {
  // An event countdown shows its two largest units and drops the rest: 200000 seconds are 2 days
  // and 27200 seconds, which is 7 full hours, hence "2D 07H". Thousands lose a decimal of zero, so
  // 20000 is "20K" but 12345 is "12.3K".
  const std::pair<std::string, const char*> cases[] = {
      {Module::NumberCustomToString(5), "05"},      {Module::NumberCustomToString(12345), "12.3K"},
      {Module::NumberCustomToString(20000), "20K"}, {Module::NumberCustomToString(2.5e6f), "2.5M"},
      {Module::SecondCustomToTime(125), "2:05"},    {Module::SecondCustomToTime2(3725), "01 : 02 : 05"},
      {Module::EventCountdown(3599), "59M 59S"},    {Module::EventCountdown(3600), "1H 00M"},
      {Module::EventCountdown(86399), "23H 59M"},   {Module::EventCountdown(200000), "2D 07H"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Stamps, WhatIsUnreadableIsOlderThanEveryLimit) {
  // The stamps fail in different ways: empty, a day that February lacks, an hour past 23, and a
  // space in place of the T and the Z.
  for (const char* stamp : {"", "2026-02-30T12:00:00Z", "2026-01-05T25:00:00Z", "2026-01-05 12:00:00 "}) {
    EXPECT_EQ(SecondsBetween(stamp, kNow), INT_MAX) << stamp;
  }
  // Whole days are cut toward zero: one second short of two days back is -1, not -2.
  EXPECT_EQ(DaysBetween(kNow, Ago(2 * kDay - 1)), -1);
}

}  // namespace
}  // namespace hexpour
