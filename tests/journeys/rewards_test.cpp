// The weekly achievements and the battle pass, from their gates to their rewards.
#include <set>

#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/time_stamp.h"
#include "game/meta/battle_pass/popup_battle_pass.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/screens/home/ui_main_menu.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

using enum TypeArchirment;
using testing::ElementsAre;

constexpr std::string_view kLaunchTime = "2026-01-05T12:00:00Z";
constexpr std::string_view kWeekFile = "data/Archirment/Archirment.txt";
constexpr std::string_view kSeasonFile = "data/BattlePass/BattlePass.txt";

class RewardsTest : public BoardJourney {
 protected:
  // The record starts with the week and the season both young, so a test only states what differs.
  // Nothing reaches the game until Save writes it.
  RewardsTest() {
    // Nothing else is due at home.
    player.TimeCDDaily[0] = kLaunchTime;
    player.CurrentSpin = 0;
    SetTasks({CollectBlock, CollectBlockRed, CollectBlockBlue, CompleteLevel, UnlockSlot, WatchAdsReward});
    // The first and the last tier need no win and each one between needs 2, so a single win from 1
    // of 2 completes a tier.
    for (int id = 1; id <= kPassTiers; ++id) {
      season.battlePassDatas.push_back({.ID = id, .ValueProcess = id == 1 || id == kPassTiers ? 0 : 2});
    }
    Reach(2);
  }

  void SetTasks(std::array<TypeArchirment, 6> types) {
    week.ArchirmentDatas.clear();
    for (size_t i = 0; i < types.size(); ++i) {
      week.ArchirmentDatas.push_back({.Type = types[i], .StarCollect = kTaskStars[i], .CollectValue = 50});
    }
  }
  // Puts the season at tier `id`: the tiers below it are complete, `id` itself is open with
  // nothing done, and the later ones stay locked. Reach(5) thus leaves tiers 1 to 4 ready to claim
  // and tier 5 at 0 of 2.
  void Reach(int id) {
    for (BattlePassData& tier : season.battlePassDatas) {
      tier.IsUnlock = tier.ID <= id;
      tier.CurrentProcess = tier.ID < id ? tier.ValueProcess : 0;
    }
  }
  // Must come before the launch that is to read the records. A test that never calls it lets the
  // game make its own week and season.
  void Save() {
    saved.Write(kWeekFile, ToJson(week).Dump());
    saved.Write(kSeasonFile, ToJson(season).Dump());
  }

  // Resumes a level that wins itself, and goes on from its dialog.
  void WinAndGoHome(int number) {
    // One block of ten red tiles meets the goal of 10 without a move.
    LevelData level = LevelOn(Column({"r10", "."}), 10);
    level.Level = number;
    Resume(level);
    // Marks the first visit home of the run as spent, because that visit would open no feature.
    UIMainMenu::Instance()->IsNoAds24h = true;
    // The flag becomes 1 only for levels past kBattlePassLevel, so their wins skip the
    // introduction, while earlier ones can still bring it.
    Prefs().SetInt("TheFirstBattlePass", number > kBattlePassLevel);
    TapWhenReady("Popup_Win.btnNext");
    // An ad may or may not come between the dialog and the home screen. The condition is polled,
    // so it closes the ad whenever one can be closed and ends once home is in front.
    WaitUntil([&] {
      if (CanPress("Ad.btnClose")) game->Tap("Ad.btnClose");
      return game->ScreenInFront() == "home";
    });
  }
  void OpenPass() {
    // With the introduction marked as seen, the button opens the plain dialog and its tiers can be
    // tapped at once.
    Prefs().SetInt("TheFirstBattlePass", 1);
    TapWhenReady("UIMainMenu.btnBattlePass");
    game->Wait(0.5);
  }

  // This is the record in the running game, whereas `week` is only what Save writes. Season() and
  // `season` differ in the same way.
  static ArchirmentSaveSession& Week() { return GameManager::Instance()->archirmentSave; }
  static BattlePassModel& Season() { return GameManager::Instance()->battlePassModel; }
  static std::vector<int> Counts() {
    std::vector<int> counts;
    for (const ArchirmentData& task : Week().ArchirmentDatas) counts.push_back(task.CurrentValue);
    return counts;
  }
  // What the player has more of than `player`.
  Reward Gained() const {
    const DataConfig& now = GameConfig::Data();
    // The minutes are those left on the countdown, rounded up, so the seconds a test spends
    // waiting do not matter: 898 seconds give (898 + 59) / 60 = 15.
    return {now.Coin - player.Coin, now.Remove - player.Remove, now.Swap - player.Swap,
            now.Roll - player.Roll, (Flow().CountDownInfinity + 59) / 60};
  }

  ArchirmentSaveSession week{.StartTime = std::string(kLaunchTime), .StarShow = 30};
  BattlePassModel season;
};

TEST_F(RewardsTest, TheOverlayPaysAtOnceAndThenShowsItemByItem) {
  // Fifty minutes are still running when the grant of 15 comes. Gained() reads the countdown
  // itself, so the 15 expected below means that the grant sets the time and does not add to it.
  player.TimeInfinitiCount = StampAfter(kLaunchTime, 50 * 60);
  StartAtHome(5);
  int done = 0;
  const Reward reward{.coins = 30, .minutes = 15};
  Popup_ClaimReward::Instance()->ClaimReward(reward, [&] { ++done; });
  // Nothing has waited since the call, so the payment cannot depend on the animation.
  EXPECT_EQ(Gained(), reward);

  // The waits add up: the checks below look at 0.4, 0.9, 1.4 and 2.4 seconds after the grant. The
  // coins come first, the minutes join them, and then each leaves in the same order.
  const auto shown = [&](double later) {
    game->Wait(later);
    return std::pair(Shows("Popup_ClaimReward.txtCoin"), Shows("Popup_ClaimReward.txtMinLive"));
  };
  EXPECT_EQ(shown(0.4), std::pair(true, false));
  EXPECT_EQ(shown(0.5), std::pair(true, true));
  EXPECT_EQ(TextOf("Popup_ClaimReward.txtCoin"), "x30");
  EXPECT_EQ(TextOf("Popup_ClaimReward.txtMinLive"), "15 Mins");
  EXPECT_EQ(shown(0.5), std::pair(false, true));
  EXPECT_EQ(shown(1), std::pair(false, false));
  // Even with both items gone the overlay still covers the home screen, and the callback has not
  // run.
  EXPECT_FALSE(CanPress("UIMainMenu.btnPlay"));
  EXPECT_EQ(done, 0);

  // A second grant at the last moment is shown whole, and the first caller still hears of the end.
  Popup_ClaimReward::Instance()->ClaimReward({.coins = 5});
  EXPECT_EQ(shown(0.9), std::pair(true, false));
  // By now 2.1 seconds have passed since the second grant, enough for its one item to come and go.
  // The coins are 30 + 5, and the first callback has run exactly once.
  game->Wait(1.2);
  EXPECT_EQ(Gained().coins, 35);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(CanPress("UIMainMenu.btnPlay"));
}

TEST_F(RewardsTest, TheShippedTemplatesMakeSoundWeeksAndASeasonThatCanBeClaimedToItsEnd) {
  // Save was not called, so the week and the season come from the game's own templates and not
  // from the fixture.
  StartAtHome(20);
  const auto& templates = GameManager::Instance()->archirmentModel.Archirment;
  ASSERT_EQ(std::ssize(templates), EnumCount<TypeArchirment>() * kTaskVariants);
  for (size_t i = 0; i < templates.size(); ++i) {
    // The templates lie in blocks of kTaskVariants, one block for each type in the order of the
    // enum, so the index divided by the block size gives the type.
    EXPECT_EQ(static_cast<size_t>(templates[i].Type), i / kTaskVariants);
    // The spaces around the number make it match as a whole word: a goal of 50 is not found in a
    // text that says 150.
    EXPECT_THAT(templates[i].Description, testing::HasSubstr(fmt::format(" {} ", templates[i].CollectValue)));
  }
  // Repeated draws make it unlikely that an unsound mix slips through. Each must hold six
  // different types, and finishing all six must give exactly a full week of stars.
  for (int draw = 0; draw < 50; ++draw) {
    Week().SetNewArchirment(templates);
    std::set<TypeArchirment> types;
    for (ArchirmentData& task : Week().ArchirmentDatas) {
      types.insert(task.Type);
      task.OldValue = task.CollectValue;
    }
    Week().GetStar();
    EXPECT_EQ(types.size(), 6u);
    EXPECT_EQ(Week().CurrentStar, kWeekStars);
  }

  for (int win = 0; win < 120; ++win) Season().UpdateProcess();
  for (int id = 1; id <= kPassTiers; ++id) EXPECT_TRUE(Season().CanClaim(id, PassTrack::Free)) << id;
  OpenPass();
  EXPECT_EQ(TextOf("Popup_BattlePass.txtCurrent"), "30");
  EXPECT_EQ(FindInScene<Popup_BattlePass>()->rectCurrentProcess->Size().x, Popup_BattlePass::kBarLength);
  // The list counts from 0, so this is tier 30, the last one.
  game->Tap("TaskBattlePass[29].btnFreePass");
  EXPECT_EQ(Gained(), (Reward{.coins = 75, .hammers = 2, .refreshes = 2}));
}

TEST_F(RewardsTest, LevelFourIntroducesTheTasksThatItCountedFor) {
  week.ArchirmentDatas[1].CurrentValue = 45;
  Save();
  WinAndGoHome(4);
  // The ten red tiles count as 10 blocks and as 10 red ones. The red task stood at 45 and stops at
  // its goal of 50 instead of reaching 55; the win itself is the 1.
  EXPECT_THAT(Counts(), ElementsAre(10, 50, 0, 1, 0, 0));
  WaitUntil([&] { return CanPress("Popup_Archirment.btnClose"); });
  game->Wait(1);
  EXPECT_EQ(TextOf("TaskArchirment[0].txtProcess"), "10/50");
  // Only the red task is done, and its 10 stars are the whole total. The 30 saved in StarShow do
  // not add to it.
  EXPECT_EQ(TextOf("Popup_Archirment.txtProcess"), "10/100");
  EXPECT_FALSE(Shows("UIMainMenu.btnArchirment"));
  game->Press(Key::Escape);
  EXPECT_TRUE(CanPress("UIMainMenu.btnArchirment"));
}

TEST_F(RewardsTest, BoostersVideosAndLocksCountAndShowInTheLevel) {
  SetTasks({UseBooster, UseHammer, UseGlove, UseRefresh, UnlockSlot, WatchAdsReward});
  Save();
  player.Remove = player.Roll = 1;
  LevelData level = LevelOn(Column({"r3", ".", ".", "."}));
  level.Level = 10;
  // Slot 3 opens only by a video, so one click on it moves both the UnlockSlot and the
  // WatchAdsReward task.
  level.HexaBlocks[3]->Type = HexaTypeUnlock::LockAds;
  Resume(level);
  TapWhenReady("UIControl.btnRoll");
  TapWhenReady("UIControl.btnRemove");
  game->Wait(1);
  Click(0);
  game->Wait(3);
  Click(3);
  game->Wait(6);
  game->Tap("Ad.btnClose");
  // Inside a level this button opens the tasks dialog, whatever its name suggests.
  TapWhenReady("UIControl.btnAds");
  game->Wait(1.5);
  // The refresh and the hammer each count for their own task and both count for UseBooster, which
  // gives 2. The glove was not used.
  EXPECT_THAT(Counts(), ElementsAre(2, 1, 0, 1, 1, 1));
  EXPECT_EQ(TextOf("TaskArchirment[0].txtProcess"), "2/50");
}

TEST_F(RewardsTest, AChestOpenedInALevelShowsOnTheBoosterButtons) {
  week.ArchirmentDatas[5].CurrentValue = 50;
  Save();
  LevelData level = LevelOn(Column({"r3", ".", "."}));
  level.Level = 12;
  Resume(level);
  TapWhenReady("UIControl.btnAds");
  game->Wait(1);
  game->Tap("Popup_Archirment.btnReward1");
  TapWhenReady("Popup_Archirment.btnClose");
  EXPECT_EQ(TextOf("UIControl.txtSlotRemove"), "2");
}

TEST_F(RewardsTest, ShownTasksEarnStarsAndStarsOpenEachChestOnce) {
  for (int task : {2, 3, 5}) week.ArchirmentDatas[task].CurrentValue = 50;
  Save();
  StartAtHome(5);
  EXPECT_TRUE(Shows("UIMainMenu.trfNoticeArchirment"));
  TapWhenReady("UIMainMenu.btnArchirment");
  // Opening the dialog has not yet turned finished tasks into stars; that happens while it is
  // shown.
  EXPECT_EQ(Week().CurrentStar, 0);
  game->Wait(1);
  // Tasks 2, 3 and 5 together give 60 stars, which reach the first two chests but not the third.
  EXPECT_EQ(TextOf("Popup_Archirment.txtProcess"), "60/100");
  EXPECT_TRUE(Shows("TaskArchirment[5].trfDone"));

  // A chest that is not reached shows its content in a bubble and pays nothing. A touch elsewhere
  // closes it.
  game->Tap("Popup_Archirment.btnReward3");
  game->Wait(0.2);
  EXPECT_TRUE(Shows("Popup_Archirment.rectBubble3"));
  game->Down({270, 700});
  game->Up();
  EXPECT_FALSE(Shows("Popup_Archirment.rectBubble3"));
  EXPECT_EQ(Gained(), Reward());

  const Reward chest{.coins = 75, .hammers = 2, .refreshes = 2};
  TapWhenReady("Popup_Archirment.btnReward2");
  EXPECT_EQ(Gained(), chest);
  EXPECT_FALSE(Shows("UIMainMenu.trfNoticeArchirment"));
  Relaunch();
  TapWhenReady("UIMainMenu.btnArchirment");
  TapWhenReady("Popup_Archirment.btnReward2");
  // The same total after a relaunch and another tap means that the claim was saved with the
  // reward.
  EXPECT_EQ(Gained(), chest);

  // Two chests were reached, so two visits home open the dialog.
  for (bool opens : {true, true, false}) {
    game->Wait(0.5);
    game->Press(Key::Escape);
    // CallStart stands in for a visit home, so no level has to be played between the rounds.
    UIMainMenu::Instance()->CallStart();
    game->Wait(0.5);
    EXPECT_EQ(Shows("Popup_Archirment.btnClose"), opens);
  }
}

TEST_F(RewardsTest, LevelNineteenIntroducesThePassAndLaterWinsReachItsTiers) {
  Save();
  WinAndGoHome(19);
  TapWhenReady("Popup_BattlePass.btnCloseTut");
  // The win that introduces the pass does not count towards tier 2.
  EXPECT_EQ(TextOf("Popup_BattlePass.txtCurrentProcess"), "0/2");
  // Either text is right, as the countdown may already have lost its first seconds.
  EXPECT_THAT(TextOf("Popup_BattlePass.txtCD"), testing::AnyOf("30D 00H", "29D 23H"));
  TapWhenReady("TaskBattlePass[1].btnFreePass");
  EXPECT_FALSE(Season().Tier(2).IsCollectFree);

  // One win short of its 2, so the win of level 22 completes tier 2 and moves the season on to
  // tier 3.
  season.Tier(2).CurrentProcess = 1;
  Save();
  player.IsNewEventWinStreak = true;
  WinAndGoHome(22);
  WaitUntil([&] { return CanPress("TaskBattlePass[1].btnFreePass"); });
  EXPECT_EQ(TextOf("Popup_BattlePass.txtCurrent"), "3");
  EXPECT_FALSE(Season().CheckClaim());
  // Tier 3 of 30.
  EXPECT_FLOAT_EQ(UIMainMenu::Instance()->imgValueBattlePass->fill, 0.1f);
  // The wins have paid coins of their own. Taking the present record as the baseline leaves only
  // the tier's reward in Gained().
  player = GameConfig::Data();
  game->Tap("TaskBattlePass[1].btnFreePass");
  TapWhenReady("TaskBattlePass[1].btnFreePass");
  EXPECT_EQ(Gained(), Reward{.coins = 15});
}

TEST_F(RewardsTest, TheGoldTrackPaysOnlyWithTheGoldPass) {
  Reach(5);
  Save();
  StartAtHome(25);
  OpenPass();
  // Tier 4 is complete, yet without the gold pass its button leads to the offer and pays nothing.
  game->Tap("TaskBattlePass[3].btnGoldPass");
  EXPECT_EQ(Gained(), Reward());
  TapWhenReady("Popup_ActiveGoldPass.btnUltimate");
  TapWhenReady("Popup_BattlePass.btnClose");
  OpenPass();
  EXPECT_FALSE(Shows("Popup_BattlePass.btnBattlePass"));
  for (int launch = 0; launch < 2; ++launch) {
    // Tier 5 is open but not complete, so it pays nothing. It goes first because the overlay
    // raised by tier 4's payment would cover the list.
    game->Tap("TaskBattlePass[4].btnGoldPass");
    game->Tap("TaskBattlePass[3].btnGoldPass");
    EXPECT_EQ(Gained(), (Reward{.coins = 50, .refreshes = 1, .minutes = 60}));
    Prefs().SetInt("ShowNoAds24h", 1);  // or the offer greets the next launch
    Relaunch();
    OpenPass();
  }
}

TEST_F(RewardsTest, TheWeekAndTheSeasonEndAtLoadOrUnderTheirOpenDialogs) {
  week.CollectReward1 = season.IsActiveGoldPass = true;
  week.ArchirmentDatas[0].CurrentValue = 7;
  Reach(5);
  for (const int left : {0, 20}) {
    SCOPED_TRACE(left);
    // A start this far back leaves exactly `left` seconds: with 0 the period is over at load, with
    // 20 it ends while the dialog is open.
    week.StartTime = StampAfter(kLaunchTime, left - kWeek);
    season.StartTime = StampAfter(kLaunchTime, left - kSeason);
    Save();
    StartAtHome(25);
    if (left > 0) {
      OpenPass();
      EXPECT_EQ(Counts()[0], 7);
      EXPECT_TRUE(Shows("TaskBattlePass[3].trfClaimFreePass"));
      game->Wait(left);
      // Tier 4 could be claimed a moment ago, but the tap now meets the new season, where it is
      // neither paid nor marked as collected.
      game->Tap("TaskBattlePass[3].btnFreePass");
      EXPECT_FALSE(Season().Tier(4).IsCollectFree);
      EXPECT_EQ(Gained(), Reward());
    }
    EXPECT_THAT(Counts(), testing::Each(0));
    EXPECT_FALSE(Week().CollectReward1);
    EXPECT_NEAR(Flow().CountDownArchirment, kWeek, 3);
    EXPECT_EQ(Season().CurrentTier().ID, 2);
    EXPECT_FALSE(Season().IsActiveGoldPass);
    game->Wait(2);
    EXPECT_EQ(Flow().CountDownBattlePass, kSeason);
  }
}

TEST_F(RewardsTest, UnsoundRecordsAreRepairedOrRenewedOneByOne) {
  // Five tasks cannot make a week, so the week is renewed. The season's faults, a locked first
  // tier and a wrong ID, can be mended, and it keeps its place at tier 5.
  week.ArchirmentDatas.pop_back();
  Reach(5);
  season.Tier(1).IsUnlock = false;
  season.Tier(3).ID = 99;
  Save();
  StartAtHome(25);
  EXPECT_EQ(Counts().size(), 6u);
  OpenPass();
  EXPECT_EQ(TextOf("Popup_BattlePass.txtCurrent"), "5");

  // The live week is a sound one to save again. Beside it the season is cut to 3 tiers and must be
  // renewed, back to tier 2, while the week keeps its collected chest.
  week = Week();
  week.CollectReward1 = true;
  season.battlePassDatas.resize(3);
  Save();
  StartAtHome(25);
  EXPECT_TRUE(Week().CollectReward1);
  OpenPass();
  EXPECT_EQ(TextOf("Popup_BattlePass.txtCurrent"), "2");
}

}  // namespace
}  // namespace hexpour
