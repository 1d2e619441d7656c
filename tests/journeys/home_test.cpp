// From the splash to the home screen, from a win back to it, and what it shows.
#include <gmock/gmock.h>

#include "game/foundation/module.h"
#include "game/foundation/time_stamp.h"
#include "game/screens/home/ui_main_menu.h"
#include "sdk/ads/ads_manager.h"
#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Stamps written into the player's record are set relative to this moment, so the countdowns in
// the tests start from a known value.
constexpr std::string_view kLaunchTime = "2026-01-05T12:00:00Z";

class HomeTest : public LevelJourney {
 protected:
  // Resumes a level that wins itself as its play begins, and waits for the dialog.
  void Win(int number) {
    // The stack of ten clears as play begins, which meets the goal of 10 without a move. The tests
    // can then start from the win dialog of whichever level they need.
    Play(number, {"r10", "."}, 10);
    WaitUntil([&] { return CanPress("Popup_Win.btnNext"); });
  }
};

TEST_F(HomeTest, ANewPlayerPlaysThreeLevelsInARowAndThenComesHome) {
  // At 2.9 seconds the splash must still be in front and no level may have been generated behind
  // it.
  Launch().Wait(2.9);
  EXPECT_EQ(game->ScreenInFront(), "splash");
  EXPECT_FALSE(Flow().IsGenerateLevel);

  for (int level = 1; level <= 3; ++level) {
    AwaitScreen("level");
    PlayLevel();
    // The coins are read after the level is played but before its dialog is ready, so the
    // difference of 5 below is the reward for this win.
    const int coins = Module::DrCoin();
    WaitUntil([&] { return CanPress("Popup_Win.btnNext"); });
    EXPECT_EQ(TextOf("Popup_Win.txtLevel"), fmt::format("LEVEL {}\nCOMPLETED", level));
    EXPECT_EQ(Module::DrCoin(), coins + 5);
    EXPECT_FALSE(Shows("Popup_Win.btnAds"));
    // The events of earlier rounds are still in the list, so after level 2 it must hold "WinGame"
    // twice. A reward paid twice for one win would show up here.
    EXPECT_EQ(Sent("earn_virtual_currency", "placement"), std::vector<std::string>(level, "WinGame"));
    game->Tap("Popup_Win.btnNext");
    AwaitScreen("loading");
  }

  AwaitScreen("home");
  EXPECT_EQ(TextOf("UIMainMenu.txtLevel"), "Level 4");
  EXPECT_EQ(TextOf("UIMainMenu.txtProcessPiggy"), "45/700");
  EXPECT_EQ(TextOf("UIMainMenu.txtCoin"), std::to_string(Module::DrCoin()));
  EXPECT_EQ(TextOf("UIHeart.txtDesc"), "FULL");
  game->Wait(2.4);
  // The home screen holds back its buttons at first. The two waits bracket the release: still
  // locked 2.4 seconds after arrival, and the pending cover gone at 2.6.
  EXPECT_FALSE(CanPress("UIMainMenu.btnPlay") || CanPress("MenuHome.btnShop"));
  game->Wait(0.2);
  EXPECT_FALSE(Shows("UIMainMenu.trfPending"));
}

TEST_F(HomeTest, ALevelLeftInProgressIsResumedAndAQuitDuringTheSplashSavesNothing) {
  StartAtHome(4);
  game->Tap("UIMainMenu.btnPlay");
  AwaitScreen("level");
  AwaitTray();
  Settle();
  const Json fresh = game->State()["slots"];
  // Puts the first piece on the first slot without tiles. Subtracting begin() turns the iterator
  // that was found into the slot's index.
  game->Place(0, std::ranges::find(Level().hexaBlocks, 0, [](const HexaBlock* slot) {
                   return slot->GetData().GetCountHexa();
                 }) - Level().hexaBlocks.begin());
  Settle();
  const std::string board = ToJson(Level().GetBoard().Slots()).Dump();
  // The move must have changed the saved state; otherwise finding the same board after a relaunch
  // would prove nothing.
  ASSERT_NE(game->State()["slots"].Dump(), fresh.Dump());

  Relaunch().Wait(5.5);
  // The file is read while the game runs and again right after the next launch, so the quit in
  // between has to leave it byte for byte as it was.
  const std::string file = saved.Read(kSessionFile);
  Relaunch();
  EXPECT_EQ(saved.Read(kSessionFile), file);
  AwaitScreen("level");
  EXPECT_EQ(ToJson(Level().GetBoard().Slots()).Dump(), board);
}

TEST_F(HomeTest, AWinPaysOnceAndAgainForAVideoAndLeadsHomeThroughAnInterstitial) {
  // The piggy bank is 10 coins short of its 700, so this win fills it and the dialog shows the
  // capped "700/700". The full spin counter starts again from 0.
  player.CurrentPigy = 690;
  player.CurrentSpin = player.MaxSpin;
  Win(7);
  // This figure already includes the win's own 5 coins. The video adds another 5, and going home
  // must add no more.
  const int coins = Module::DrCoin();
  EXPECT_EQ(TextOf("Popup_Win.txtCurrentPigy"), "700/700");
  EXPECT_EQ(GameConfig::Data().CurrentSpin, 0);
  game->Tap("Popup_Win.btnAds");
  WatchAd();
  game->Wait(2);
  EXPECT_EQ(TextOf("Popup_Win.txtCurrentCoin"), std::to_string(coins + 5));
  EXPECT_THAT(Sent("earn_virtual_currency", "placement"), ElementsAre("WinGame", "AdsWinGame"));

  AwaitInterstitials();
  game->Tap("Popup_Win.btnNext");
  TapWhenReady("Ad.btnClose");
  AwaitScreen("home");
  EXPECT_THAT(Sent("show_interstitial", "placement"), Contains("PopupWin"));
  EXPECT_EQ(TextOf("UIMainMenu.txtLevelSelects[1]"), "8");
  EXPECT_EQ(Module::DrCoin(), coins + 5);
}

TEST_F(HomeTest, TheRatePromptReplacesTheInterstitialUntilThePlayerGivesFourStars) {
  settings = Json::Parse(R"({"review": {"store_page": "https://store.example/hexpour"}})");
  // Wins a level, answers the rate prompt with the given star and returns the addresses the game
  // opened on the way home. AwaitInterstitials makes an advertisement possible, so reaching the
  // star shows that the prompt took its place.
  const auto rate = [&](int level, std::string_view star) {
    Win(level);
    AwaitInterstitials();
    game->Tap("Popup_Win.btnNext");
    TapWhenReady(star);
    game->Tap("Popup_Rate.btnRate");
    AwaitScreen("home");
    std::vector<std::string> opened;
    for (const OutsideEvent& event : game->Events()) {
      if (event.kind == "url") opened.push_back(event.name);
    }
    return opened;
  };
  // Three stars open no page and leave the prompt alive, so it appears again at level 20. Four
  // stars open the store page, and after level 30 the way home has no prompt left to answer.
  EXPECT_THAT(rate(10, "Popup_Rate.btnStar3"), IsEmpty());
  game->Quit();
  EXPECT_THAT(rate(20, "Popup_Rate.btnStar4"), ElementsAre("https://store.example/hexpour"));
  game->Quit();

  Win(30);
  game->Tap("Popup_Win.btnNext");
  AwaitScreen("home");
}

TEST_F(HomeTest, AFeatureIsIntroducedBeforeItsButtonComesBack) {
  Win(14);
  game->Tap("Popup_Win.btnNext");
  AwaitScreen("home");
  // Winning level 14 brings the player to level 15, where the win streak begins. The introduction
  // runs first, with the real button hidden and play locked; both states are reversed 5.1 seconds
  // after arrival.
  game->Wait(2.7);
  EXPECT_TRUE(Shows("UIMainMenu.trfIntroWinStreak"));
  EXPECT_FALSE(Shows("UIMainMenu.btnWinStreak") || CanPress("UIMainMenu.btnPlay"));
  game->Wait(2.4);
  EXPECT_TRUE(UIMainMenu::Instance()->btnWinStreak->ActiveSelf());
  EXPECT_FALSE(Shows("UIMainMenu.trfIntroWinStreak") || Shows("UIMainMenu.trfPending"));
}

TEST_F(HomeTest, EachFeatureShowsFromItsLevelOn) {
  const std::pair<std::string, int> gates[] = {{"btnArchirment", 5},
                                               {"btnSpin", 6},
                                               {"btnClassicMode", 10},
                                               {"btnWinStreak", 15},
                                               {"btnBattlePass", 20}};
  for (const auto& [button, from] : gates) {
    // Tests both sides of each threshold: btnSpin, for example, must be hidden at level 5 and
    // shown at level 6.
    for (const int level : {from - 1, from}) {
      StartAtHome(level);
      EXPECT_EQ(Shows("UIMainMenu." + button), level == from) << button << " at " << level;
    }
  }
}

TEST_F(HomeTest, PlayNeedsALifeOrUnlimitedLivesAndTheEndlessModeNeither) {
  player.Live = 0;
  // The timer for the next life starts at the launch, so the heart shows a running countdown
  // instead of "FULL".
  player.TimeLiveCount = kLaunchTime;
  StartAtHome(10);
  game->Wait(3);
  EXPECT_EQ(TextOf("UIHeart.txtDesc"), Module::SecondCustomToTime(Flow().CountDownLive));
  game->Tap("UIMainMenu.btnPlay");
  EXPECT_EQ(game->ScreenInFront(), "home");

  StartAtHome(10);
  game->Tap("UIMainMenu.btnClassicMode");
  AwaitScreen("endless");

  // Lives stay at 0 here. The 600 seconds of unlimited lives alone must let the player into the
  // level.
  player.TimeInfinitiCount = StampAfter(kLaunchTime, 600);
  StartAtHome(10);
  EXPECT_EQ(TextOf("UIHeart.txtDesc"), Module::SecondCustomToTime(Flow().CountDownInfinity));
  game->Tap("UIMainMenu.btnPlay");
  AwaitScreen("level");
}

TEST_F(HomeTest, TheSettingsSwitchTheRecordAndEndTheAdvertisements) {
  StartAtHome(4);
  game->Tap("UIMainMenu.btnSetting");
  TapWhenReady("Popup_SettingHome.btnSound");
  game->Tap("Popup_SettingHome.btnColorBlind");
  game->Tap("Popup_SettingHome.btnRemoveAds");
  EXPECT_EQ(GameConfig::Data().VolumeMusic, kSwitchOff);
  EXPECT_EQ(GameConfig::Data().VolumeVibration, kSwitchOn);
  // Compared with the record the test started from, because the button flips the setting whichever
  // way it stood.
  EXPECT_NE(GameConfig::Data().VolumeColorBlind, player.VolumeColorBlind);
  EXPECT_TRUE(GameConfig::Data().RemoveAds && AdsManager::NoAds());
  // Escape has to close the dialog, or the play button beneath it would stay out of reach.
  game->Press(Key::Escape);
  EXPECT_TRUE(CanPress("UIMainMenu.btnPlay"));
}

}  // namespace
}  // namespace hexpour
