// The lives dialog, the daily rewards and the spin wheel.
#include <set>

#include "game/meta/spin/wheel.h"
#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using testing::ElementsAre;

// Drives the lives dialog, the daily rows and the spin wheel by pressing widgets, then checks the
// texts shown, the dialogs open and the saved record. A test sets the starting state in player and
// options first and only then launches through StartAtHome or Play; from there Record() holds the
// live values. Several tests relaunch at the end, some with the clock moved on, to prove that a
// payment or a used spin was kept. The tests of a lost level walk from the game over dialog
// through the replay dialog to the lives dialog before they buy anything.
class EconomyTest : public LevelJourney {
 protected:
  // The fixed TimeLiveCount gives the countdown to the next life a known start, which the test of
  // the open dialog relies on when it moves the clock. Call it before the launch.
  void Give(int lives, int coins) {
    player.Live = lives;
    player.Coin = coins;
    player.TimeLiveCount = "2026-01-05T12:00:00Z";
  }
  static std::pair<int, int> LivesAndCoins() { return {Record().Live, Record().Coin}; }

  void ReturnAfter(int seconds) {
    Relaunch(seconds);
    AwaitScreen("home");
  }

  // Finds the prize in line with the pointer, to within 1 in x. A prize on the far side of the
  // wheel could match in x too, so the limit of 120 in y keeps only the near one. Throwing when
  // none fits fails the test rather than naming a wrong segment.
  int SegmentUnderPointer() {
    const ShownWidget pointer = game->Find("Popup_Spin.imgPointer").value();
    for (int i = 0; i < kWheelSegments; ++i) {
      const ShownWidget prize = game->Find(fmt::format("Popup_Spin.imgPrize[{}]", i)).value();
      if (std::abs(prize.x - pointer.x) <= 1 && prize.y - pointer.y < 120) return i;
    }
    throw DriveError("the wheel stands between two segments");
  }
};

TEST_F(EconomyTest, LivesComeForCoinsThenForAVideoThenFromTheShop) {
  Give(0, 40);
  StartAtHome(4);
  Press("UIMainMenu.btnPlay");
  EXPECT_EQ(TextOf("Popup_Lives.txtAddLiveCoin"), "+2");
  EXPECT_EQ(TextOf("Popup_Lives.txtLiveCoin"), "30");
  Press("Popup_Lives.btnAddLive");
  // Two lives for 30 of the 40 coins leave 10, too few for the next purchase, so the later press
  // opens the shop instead.
  EXPECT_EQ(LivesAndCoins(), std::pair(2, 10));

  Press("Popup_Lives.btnAddLiveAds");
  WatchAd();
  EXPECT_THAT(Sent("video_rewarded", "placement"), testing::Contains("PopupLive"));
  Press("Popup_Lives.btnAddLive");
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_Shop"));
  EXPECT_TRUE(CanPress("Popup_Shop.btnLivesRefillBundle"));
  Press("MenuHome.btnHome");
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
  // Play was what opened the dialog, but leaving by the home button must not start the level after
  // all.
  EXPECT_FALSE(Level().PendingGame());
  ReturnAfter(0);
  EXPECT_EQ(LivesAndCoins(), std::pair(3, 10));
}

TEST_F(EconomyTest, TheOpenLivesDialogFollowsTheClock) {
  Give(4, 100);
  // Launching uses up some of the 15 seconds left, so the test waits for 0:01 to show and then
  // steps just past it.
  options.now += std::chrono::seconds(kLifePeriod - 15);
  StartAtHome(4);
  Press("UIMainMenu.btnLive");
  WaitUntil([&] { return TextOf("Popup_Lives.txtCD") == "0:01"; });
  game->Wait(1.1);
  EXPECT_TRUE(Shows("Popup_Lives.trfFull"));
  EXPECT_FALSE(Shows("Popup_Lives.btnAddLive"));
}

TEST_F(EconomyTest, ARefillAfterALossIsPaidOnceAndRestartsTheLevel) {
  Give(0, 40);
  Play(4, {"r2", "g2"});
  Press("Popup_GameOver.btnX");
  Press("Popup_Replay.btnReplay");
  TapWhenReady("Popup_Lives.btnAddLive");
  // The video must be out of reach once the coins are paid, or the same refill could be earned
  // twice before the level loads.
  EXPECT_FALSE(CanPress("Popup_Lives.btnAddLiveAds"));
  AwaitScreen("loading");
  AwaitTray();
  EXPECT_EQ(LivesAndCoins(), std::pair(2, 10));
  EXPECT_TRUE(Flow().isGamePlay);
}

// The refill of a lost level, short of coins, opens the shop, which closes every dialog.
TEST_F(EconomyTest, TheShopOfALostLevelLeadsBackToTheLivesDialog) {
  Give(0, 10);
  Play(4, {"r2", "g2"});
  Press("Popup_GameOver.btnX");
  Press("Popup_Replay.btnReplay");
  for (const char* bought : {"", "Popup_Shop.btn150Coin"}) {
    SCOPED_TRACE(bought);
    Press("Popup_Lives.btnAddLive");
    ASSERT_THAT(Dialogs(), ElementsAre("Popup_Shop"));
    if (*bought) Press(bought);
    Press("Popup_Shop.btnClose");
    EXPECT_THAT(Dialogs(), ElementsAre("Popup_Lives"));
    EXPECT_TRUE(CanPress("Popup_Lives.btnAddLiveAds"));
    EXPECT_TRUE(IsLost());
  }
  Press("Popup_Lives.btnAddLive");
  AwaitScreen("loading");
  AwaitTray();
  // The 160 is the first 10 coins plus the 150 bought. The refill costs 15 a life in these tests:
  // 40 coins bought two for 30, and 160 fill all five for 75.
  EXPECT_EQ(LivesAndCoins(), std::pair(5, 160 - 75));
  EXPECT_TRUE(Flow().isGamePlay);
  EXPECT_FALSE(IsLost());
}

TEST_F(EconomyTest, LivesBoughtInTheShopOfALostLevelRestartIt) {
  Give(0, 10);
  Play(4, {"r2", "g2"});
  Press("Popup_GameOver.btnX");
  Press("Popup_Replay.btnReplay");
  Press("Popup_Lives.btnAddLive");
  Press("Popup_Shop.btnLivesRefillBundle");
  Press("Popup_Shop.btnClose");
  AwaitScreen("loading");
  AwaitTray();
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
  // The count is still full after the restart, so restarting took no life.
  EXPECT_EQ(Record().Live, kMaxLives);
  EXPECT_TRUE(Flow().isGamePlay);
  EXPECT_FALSE(IsLost());
}

TEST_F(EconomyTest, TheFreeRowReturnsAfterAnHourAtLoadAndWhileRunning) {
  player.Coin = 0;
  StartAtHome(4);
  Press("UIMainMenu.btnDaily");
  Press("TaskDaily[0].btnCollect");
  EXPECT_THAT(TextOf("TaskDaily[0].txtCD"), testing::AnyOf("60:00", "59:59"));
  EXPECT_FALSE(Shows("UIMainMenu.trfNotiDaily"));

  // Returning 20 seconds early shows the button still hidden, and it must then come back with the
  // dialog open, without another launch.
  ReturnAfter(kFreeDailyPeriod - 20);
  Press("UIMainMenu.btnDaily");
  EXPECT_FALSE(Shows("TaskDaily[0].btnCollect"));
  Press("TaskDaily[0].btnCollect");
  ReturnAfter(kFreeDailyPeriod);
  Press("UIMainMenu.btnDaily");
  game->Tap("TaskDaily[0].btnCollect");
  // Three collections from zero, at the start, while running and after a relaunch, add up to 15; a
  // missed one would leave less.
  EXPECT_EQ(TextOf("Popup_Daily.txtCoin"), "15");
}

TEST_F(EconomyTest, TheVideoRowsPayInOrderOnceADay) {
  player.Coin = 0;
  StartAtHome(4);
  Press("UIMainMenu.btnDaily");
  // The coins are running totals: rows 1, 2 and 4 add 15, 25 and 35. Row 3 adds none but starts
  // the 900 second countdown, and the tolerance of 15 covers the time that row 4 takes.
  for (int row = 1; const int coins : {15, 40, 40, 75}) {
    EXPECT_EQ(Shows(fmt::format("TaskDaily[{}].goLock", row + 1)), row < 4);
    game->Wait(2);  // for a video to load
    Press(fmt::format("TaskDaily[{}].btnAds", row));
    WatchAd();
    EXPECT_EQ(Record().Coin, coins);
    EXPECT_NEAR(Flow().CountDownInfinity, row < 3 ? 0 : 900, 15);
    EXPECT_TRUE(Shows(fmt::format("TaskDaily[{}].goDone", row++)));
  }
  EXPECT_EQ(Sent("earn_virtual_currency", "placement"), std::vector<std::string>(4, "AdsDaily"));

  // A minute later the last row is still done; a day after that the first is on offer again.
  // Neither return pays anything.
  for (const auto& [later, shown] : {std::pair{60, "TaskDaily[4].goDone"}, {kDay, "TaskDaily[1].btnAds"}}) {
    ReturnAfter(later);
    Press("UIMainMenu.btnDaily");
    EXPECT_TRUE(Shows(shown)) << shown;
    EXPECT_EQ(Record().Coin, 75);
  }
}

TEST_F(EconomyTest, AVideoForCoinsIsBookedBetweenItsTwoEarnings) {
  const auto expectBookedInOrder = [&](std::string_view button) {
    Press(button);
    // Empties the queue, so that the next call yields only what the video brings.
    game->Events();
    WatchAd();
    std::vector<std::string> booked;
    for (const OutsideEvent& event : game->Events()) {
      if (event.kind == "analytics" &&
          (event.name.starts_with("earn_") || event.name.starts_with("complete_rwd")))
        booked.push_back(event.name);
    }
    EXPECT_THAT(booked, ElementsAre("earn_virtual_currency_ua", "complete_rwd_01", "earn_virtual_currency"))
        << button;
  };
  StartAtHome(4);
  Press("UIMainMenu.btnDaily");
  expectBookedInOrder("TaskDaily[1].btnAds");
  Play(12, {"r10", "__", "__"}, 10);
  expectBookedInOrder("Popup_Win.btnAds");
}

TEST_F(EconomyTest, TheWheelStopsOnThePrizeThatItPays) {
  StartAtHome(6);
  Press("UIMainMenu.btnSpin");
  std::set<int> seen;
  // Four spins at least, since the limit goes 10, 15, 20 and then stays at 20, and on until four
  // different segments have come up. The bound of 30 stops an unlucky or stuck wheel.
  for (int spins = 1; spins <= 4 || seen.size() < 4; ++spins) {
    ASSERT_LT(spins, 30);
    Record().CurrentSpin = Record().MaxSpin;
    // A copy taken after the refill and before the spin, so that the differences below are this
    // spin's prize alone.
    const DataConfig before = Record();
    TapWhenReady("Popup_Spin.btnSpin");
    WaitUntil([] { return Record().CurrentSpin == 0; });
    const int segment = SegmentUnderPointer();
    const Reward paid{Record().Coin - before.Coin, Record().Remove - before.Remove,
                      Record().Swap - before.Swap, Record().Roll - before.Roll};
    ASSERT_EQ(paid, kWheel[segment].prize) << segment;
    ASSERT_EQ(Record().MaxSpin, std::min(5 + 5 * spins, 20));
    seen.insert(segment);
  }
}

TEST_F(EconomyTest, ASpinCannotBeRepeatedOrLeftAndIsUsedUp) {
  player.CurrentSpin = player.MaxSpin;
  StartAtHome(6);
  Press("UIMainMenu.btnSpin");
  // The second spin and the close come while the wheel turns and must both be ignored.
  for (const char* button : {"btnSpin", "btnSpin", "btnClose"}) Press(fmt::format("Popup_Spin.{}", button));
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_Spin"));
  game->Wait(4);
  Press("Popup_Spin.btnSpin");
  game->Wait(3);
  EXPECT_EQ(TextOf("Popup_Spin.txtDesc"), "Win 10 levels to spin the wheel");
  ReturnAfter(0);
  EXPECT_EQ(TextOf("UIMainMenu.txtProcessSpin"), "0/10");
}

TEST_F(EconomyTest, TheWinOfLevelFiveShowsTheWheelBeforeItsButton) {
  Play(5, {"r10", "__", "__"}, 10);
  Press("Popup_Win.btnNext");
  WaitUntil([&] { return CanPress("Popup_Spin.btnClose"); });
  // The menu's button stays hidden until the wheel's first showing is closed.
  EXPECT_FALSE(Shows("UIMainMenu.btnSpin"));
  Press("Popup_Spin.btnClose");
  EXPECT_TRUE(CanPress("UIMainMenu.btnSpin"));
}

}  // namespace
}  // namespace hexpour
