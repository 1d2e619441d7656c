// The win streak, from its gate to its last chest and the end of its three days.
#include <gmock/gmock.h>

#include "game/meta/win_streak/popup_win_streak.h"
#include "game/meta/win_streak/win_streak_control.h"
#include "game/screens/home/ui_main_menu.h"
#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using testing::Each;

class WinStreak : public LevelJourney {
 protected:
  static WinStreakControl& Tower() { return *WinStreakControl::Instance(); }
  // Chests are numbered from 1 as the player sees them, the widgets from 0.
  static std::string Chest(int number) { return fmt::format("UIButtonWorldChest[{}]", number - 1); }
  // The foot of the tower is lit too, so a streak of 5 shows 6 windows.
  static int LitWindows() {
    return std::ranges::count(Tower().sprWindowns, Tower().sprWindownOnOff[0],
                              [](const Image* window) { return window->sprite; });
  }
  // A letter a chest, taken or ready, up to the last that is not locked.
  static std::string Chests() {
    std::string looks;
    for (const Image* chest : Tower().sprRewards) {
      // The place of the sprite in sprRewardOnOffLock picks the letter: 0 is taken, 1 is ready, 2
      // is locked. Each chest must show one of these three.
      looks += "tr."[std::ranges::find(Tower().sprRewardOnOffLock, chest->sprite) -
                     Tower().sprRewardOnOffLock.begin()];
    }
    // When all are locked the search gives npos, and npos + 1 is 0, so the text is empty.
    return looks.substr(0, looks.find_last_not_of('.') + 1);
  }

  // The event began half a day before the launch.
  void BeInEvent(int shown, int climbed) {
    player.TimeOpenEventWinStreak = "2026-01-05T00:00:00Z";
    player.IsNewEventWinStreak = false;
    // The tower opens at `shown` and climbs to `climbed`; equal values mean that there is nothing
    // to climb.
    player.OldStateWinStreak = shown;
    player.CurrentStateWinStreak = climbed;
  }
  void Win(int number) {
    LevelData level = LevelOn("r10\n\n.", 10);
    level.Level = number;
    Resume(level);
    TapWhenReady("Popup_Win.btnNext");
  }
  void AwaitTower() {
    AwaitScreen("streak");
    // CanHide turns true only when the climb is over, and until then the buttons do not lead out.
    // The tutorial, if it is up, lies over them and has to be closed next.
    WaitUntil([] { return Popup_WinStreak::Instance()->CanHide; });
    if (Popup_WinStreak::Instance()->trfTut->ActiveSelf()) TapWhenReady("Popup_WinStreak.btnCloseTut");
  }
  void Open() {
    TapWhenReady("UIMainMenu.btnWinStreak");
    AwaitTower();
  }
};

TEST_F(WinStreak, WinningLevel14StartsTheEventWithAnIntroThatCannotBeLeft) {
  Win(14);
  AwaitScreen("streak");
  EXPECT_FALSE(Record().IsNewEventWinStreak || Record().TimeOpenEventWinStreak.empty());
  EXPECT_EQ(Tower().GetValue(), 1);
  TapWhenReady("Popup_WinStreak.btnCloseTut");
  // Neither button works during the intro, so the tower stays in front with no window lit yet.
  game->Tap("Popup_WinStreak.btnClose");
  game->Tap("Popup_WinStreak.btnGotoLevel");
  EXPECT_EQ(game->ScreenInFront(), "streak");
  EXPECT_EQ(LitWindows(), 0);

  AwaitTower();
  EXPECT_EQ(Tower().GetValue(), 0);
  EXPECT_EQ(LitWindows(), 1);
  // Three days less the seconds already spent.
  EXPECT_EQ(TextOf("Popup_WinStreak.txtTime"), "2D 23H");
  game->Tap("Popup_WinStreak.btnClose");
  game->Tap("UIMainMenu.btnWinStreak");
  game->Wait(0.3);
  EXPECT_FALSE(Shows("Popup_WinStreak.trfTut"));
  game->Tap("Popup_WinStreak.btnGotoLevel");
  AwaitScreen("level");
}

TEST_F(WinStreak, AWinThatReachesAChestOpensTheTowerAndTheChestPaysOnce) {
  // The win makes the streak 3, which is where the first chest stands.
  BeInEvent(2, 2);
  player.TimeCDDaily[0] = "2026-01-05T11:59:00Z";  // so that nothing else is due
  Win(16);
  UIMainMenu::Instance()->IsNoAds24h = true;  // the first visit of a run opens no feature
  AwaitTower();
  EXPECT_FALSE(Record().IsNewRewardStreak);
  EXPECT_EQ(Chests(), "r");

  const int coins = Record().Coin;
  game->Tap(Chest(1));
  // While the reward is shown the chest cannot be pressed again. The tap after it must pay
  // nothing, which the 15 coins after the relaunch confirm.
  EXPECT_FALSE(Shows("Popup_WinStreak.btnGotoLevel") || CanPress(Chest(1)));
  TapWhenReady(Chest(1));
  EXPECT_TRUE(CanPress("Popup_WinStreak.btnGotoLevel"));

  Relaunch();
  Open();
  EXPECT_EQ(Chests(), "t");
  EXPECT_EQ(Record().Coin, coins + 15);
  EXPECT_NEAR(Flow().CountDownInfinity, 15 * 60, 20);
}

TEST_F(WinStreak, AChestNotYetSeenFollowsTheOfferAtTheNextLaunch) {
  BeInEvent(2, 3);
  player.IsNewRewardStreak = true;
  StartAtHome(18);
  // The first run opened no tower, so the chest is still unseen. In the next one the offer comes
  // first and the tower opens by itself behind it.
  Relaunch();
  Press("Popup_NoAds24h.btnClose");
  AwaitTower();
  EXPECT_EQ(Chests(), "r");
}

TEST_F(WinStreak, ANegativeStreakStartsAtTheFootAndTheBackKeyLeadsOut) {
  // Both values lie below the foot. They count as 0, and the event goes on with its old start.
  BeInEvent(-7, -4);
  StartAtHome(18);
  game->Tap("UIMainMenu.btnWinStreak");
  game->Wait(0.5);
  EXPECT_EQ(LitWindows(), 1);
  EXPECT_EQ(Record().TimeOpenEventWinStreak, player.TimeOpenEventWinStreak);

  // The first press closes only the tutorial, the second leaves the tower.
  game->Press(Key::Escape);
  EXPECT_FALSE(Shows("Popup_WinStreak.trfTut"));
  EXPECT_EQ(game->ScreenInFront(), "streak");
  game->Press(Key::Escape);
  EXPECT_EQ(game->ScreenInFront(), "home");
}

TEST_F(WinStreak, TheClimbTakesHalfASecondAStepAndLightsWhatItPasses) {
  BeInEvent(5, 7);
  player.CollectWinStreaks[0] = true;
  StartAtHome(18);
  game->Tap("UIMainMenu.btnWinStreak");
  // Before the climb the windows stand for the 5 already shown. Step 6 lights the seventh window
  // and readies the second chest, and step 7 ends the climb a little over a second after the tap.
  EXPECT_EQ(LitWindows(), 6);
  EXPECT_EQ(Chests(), "t");
  game->Wait(1);
  EXPECT_EQ(LitWindows(), 7);
  EXPECT_EQ(Chests(), "tr");
  EXPECT_FALSE(Popup_WinStreak::Instance()->CanHide);
  game->Wait(0.25);
  EXPECT_EQ(LitWindows(), 8);
  EXPECT_TRUE(Popup_WinStreak::Instance()->CanHide);
  EXPECT_FLOAT_EQ(Popup_WinStreak::Instance()->scrollbar->Value(), 7.0f / 42);
  // Chests stand 3 steps apart, so step 7 is 1 of 3 on the way from the second to the third, and 7
  // of 42 on the whole tower.
  EXPECT_FLOAT_EQ(Popup_WinStreak::Instance()->imgProcess->fill, 1.0f / 3);
}

TEST_F(WinStreak, ALockedChestIsFoundByDraggingAndShowsWhatItHolds) {
  BeInEvent(0, 0);
  StartAtHome(18);
  Open();
  EXPECT_FALSE(Shows(Chest(2)));
  game->Down({200, 250});
  // The drag goes down in steps of 50 to bring the higher part of the tower into view.
  for (int y = 300; y <= 750; y += 50) game->Move({200, y});
  game->Up();
  game->Tap(Chest(2));
  game->Wait(0.5);
  EXPECT_EQ(Tower().txtCoin->GetText(), "x20");
  EXPECT_EQ(Tower().txtLive->GetText(), "20 Mins");
  EXPECT_FALSE(Tower().trfHammer->ActiveSelf());
  EXPECT_EQ(Record().Coin, 0);

  game->Down({60, 600});
  game->Up();
  EXPECT_FALSE(Tower().IsActiveBubble());
}

TEST_F(WinStreak, TheLastChestIsShownOverTheHomeScreenAndStartsTheTowerAgain) {
  // The streak is past the top and is held at 42, the step of chest 14.
  BeInEvent(41, 45);
  StartAtHome(70);
  Open();
  EXPECT_EQ(Record().CurrentStateWinStreak, 42);
  game->Tap(Chest(14));
  game->Wait(0.5);
  EXPECT_EQ(game->ScreenInFront(), "home");
  EXPECT_EQ(TextOf("Popup_ClaimReward.txtCoin"), "x100");
  EXPECT_EQ(Record().Swap, player.Swap + 10);
  // The tower starts from its foot again, but within the same event, whose time runs on.
  EXPECT_EQ(Record().TimeOpenEventWinStreak, player.TimeOpenEventWinStreak);

  Open();
  EXPECT_EQ(LitWindows(), 1);
  EXPECT_EQ(Chests(), "");
  EXPECT_TRUE(CanPress("Popup_WinStreak.btnGotoLevel"));
}

TEST_F(WinStreak, AChestTakenAsTheEventEndsIsNotMissingFromTheNext) {
  BeInEvent(3, 3);
  // Three days before the launch plus 20 seconds, so the event ends while the tower is open.
  player.TimeOpenEventWinStreak = "2026-01-02T12:00:20Z";
  StartAtHome(18);
  Open();
  WaitUntil([] { return Record().IsNewEventWinStreak; });
  // The chest still stands ready on the open tower though the event behind it is over. Taking it
  // must not leave a mark in the new event's record.
  game->Tap(Chest(1));
  TapWhenReady("Popup_WinStreak.btnClose");
  Open();
  EXPECT_EQ(LitWindows(), 1);
  EXPECT_THAT(Record().CollectWinStreaks, Each(false));
  EXPECT_NEAR(Flow().CountDownWinStreak, kWinStreakPeriod, 10);

  Record().CurrentStateWinStreak = 4;
  // This time the whole period passes between two runs, and the streak of 4 has to be gone at
  // load.
  Relaunch(kWinStreakPeriod);
  Press("Popup_NoAds24h.btnClose");
  Open();
  EXPECT_EQ(LitWindows(), 1);
}

}  // namespace
}  // namespace hexpour
