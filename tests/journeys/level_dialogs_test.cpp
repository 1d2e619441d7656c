/*
 * Plays levels into the states that open a dialog and checks what each choice there costs, pays
 * and leads to. Play sets up a small board from a drawing, and the tests then press the dialogs'
 * buttons by name and compare the player's record, the stack of open dialogs and the events sent.
 * Lose starts a level whose board is already full, while LoseAgain fills a board that a revive or
 * a restart has opened. Changes to player have to come before the launch that loads it. Endless
 * games go through ResumeEndless, which writes their saved state first.
 */
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/screens/dialogs/popup_game_over_classic.h"
#include "game/screens/dialogs/popup_get_stack_hexa.h"
#include "tests/support/level_journey.h"
#include "tools/levels/drawing.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelDialogs : public LevelJourney {
 protected:
  // The locks keep the stacks apart, so that nothing pours.
  void Lose(int number = 5) { Play(number, {"b1", "AD", "r1", "AD", "g1"}); }

  // Fills the board, placing each piece where it has the fewest stacks to pour with.
  void LoseAgain() {
    // After a revive or a restart, play resumes with a delay, and moves made before that would not
    // count.
    WaitUntil([] { return Flow().isGamePlay; });
    for (game->Wait(2); Flow().isGamePlay; game->Wait(0.1)) {
      // The board and tray are read once they have come to rest, because a pour in progress would
      // change the tops that the choice depends on.
      Settle();
      const Board& board = Level().GetBoard();
      const Tray tray = TrayShown();
      // Partners come first in the tuple, so the smallest entry is the move with the fewest; ties
      // go to the lower piece and then the lower slot. A move with 0 partners for piece 2 beats
      // one with 1 partner for piece 0.
      std::vector<std::tuple<int, int, int>> moves;
      for (int piece = 0; piece < kTraySize; ++piece) {
        for (int slot = 0; slot < board.Size(); ++slot) {
          if (tray[piece].Datas.empty() || !IsFree(board[slot])) continue;
          // Counts the neighbours whose top tile has the colour of the piece's top tile, since
          // those are the stacks that could pour. The end of Datas is the top of a stack, and
          // kNoSlot marks a side beyond the board's edge.
          const int partners = std::ranges::count_if(kSides, [&](Side side) {
            const int next = board.Neighbour(slot, side);
            return next != kNoSlot && !board[next].Datas.empty() &&
                   board[next].Datas.back().Color == tray[piece].Datas.back().Color;
          });
          moves.emplace_back(partners, piece, slot);
        }
      }
      // With no move left the loss is certain but not yet declared, so the helper waits for it
      // before returning.
      if (moves.empty()) return WaitUntil(IsLost);
      const auto [partners, piece, slot] = std::ranges::min(moves);
      game->Place(piece, slot);
    }
  }

  // Launches a player whose endless game was left so, and opens it from the home screen.
  void ResumeEndless(std::initializer_list<std::string_view> slots, int score, int best) {
    // Builds the saved game by hand, so the score and the best score can be set apart from what
    // lies on the board.
    const LevelClassicModel left{
        .HexaBlocks = DrawBoard(Column(slots)), .CurrentScore = score, .HighScore = best};
    saved.Write(kEndlessFile, ToJson(left).Dump());
    StartAtHome(12);
    Press("UIMainMenu.btnClassicMode");
    Press("Popup_Rule.btnPlay");
    Settle();
  }

  void SetLives(int lives, bool unlimited = false) {
    player.Live = lives;
    // The stamp for the next life is set while lives are missing; at the maximum no timer runs.
    // The stamp for unlimited lives lies two hours after it.
    player.TimeLiveCount = lives < kMaxLives ? "2026-01-05T12:00:00Z" : "";
    player.TimeInfinitiCount = unlimited ? "2026-01-05T14:00:00Z" : "";
  }
};

TEST_F(LevelDialogs, TheBarsShowTheGoalAndWarnOfAFillingBoard) {
  // The stack of 12 clears as play begins. That puts 12 of 40 on the bar and leaves the five slots
  // free, which is why slot 0 can take a piece below.
  Play(5, {"r12", ".", ".", ".", "."}, 40);
  game->Wait(0.5);
  EXPECT_EQ(TextOf("UIControl.txtLevel"), "LEVEL 5");
  EXPECT_EQ(TextOf("UIControl.txtProcess"), "12/40");
  game->Place(0, 0);
  game->Wait(0.5);
  EXPECT_FALSE(Shows("UIControl.rectWarning"));
  // Slot 4 lies at the other end from slot 0, so the two pieces cannot pour together. The first
  // left four slots free without a warning; this one leaves three and brings it up.
  game->Place(1, 4);
  game->Wait(0.5);
  EXPECT_TRUE(Shows("UIControl.rectWarning"));
}

TEST_F(LevelDialogs, TheWarningFollowsTheBoardThroughAReviveAHammerAndAnOpenedLock) {
  player.Remove = 1;
  // Four stacks and two locks fill the six slots, so the level is lost at once.
  Play(5, {"b1", "AD", "r1", "AD", "g1", "y1"});
  // Checks the warning against the rule for the present board and returns the number of free
  // slots, so each call tests both.
  const auto warned = [&] {
    EXPECT_EQ(Shows("UIControl.rectWarning"), IsLowOnSpace(Level().GetBoard()));
    return CountFreeSlots(Level().GetBoard());
  };
  WaitUntil(IsLost);
  Press("Popup_GameOver.btnRevive");
  WatchAd();
  WaitUntil([] { return Flow().isGamePlay; });
  game->Wait(1);
  EXPECT_EQ(warned(), 2);

  Press("UIControl.btnRemove");
  // The revive cleared two of the four stacks. The hammer needs a slot that still has tiles, and
  // the search does not assume which ones were left; as two remain, the loop ends.
  int stack = 0;
  while (TilesOn(stack) == 0) ++stack;
  Click(stack);
  game->Wait(3);
  EXPECT_EQ(warned(), 3);

  // Slot 1 is one of the locks. Its video opens it and adds a fourth free slot to the three there
  // were.
  Click(1);
  WatchAd();
  game->Wait(1);
  EXPECT_EQ(warned(), 4);
}

// A dialog covers the screen's coins with its own, which look just the same from the dialog's first frame on.
TEST_F(LevelDialogs, ADialogShowsTheCoinsAsTheScreenDidFromItsFirstFrame) {
  player.Coin = 5500;
  const struct {
    std::string_view screen, dialog;
    std::function<void()> open;
  } cases[] = {
      {"UIMainMenu", "Popup_Piggy.txtCoin", [&] { game->Tap("UIMainMenu.btnPiggy"); }},
      {"UIControl", "Popup_GameOver.txtCoinBase", [&] { game->Place(0, 4); }},
  };
  for (const auto& [screen, dialog, open] : cases) {
    SCOPED_TRACE(dialog);
    if (screen == "UIMainMenu") {
      StartAtHome(24);
    } else {
      Play(5, {"b1", "AD", "r1", "AD", "."});
    }
    const ShownWidget button = game->Find(fmt::format("{}.btnCoin", screen)).value();
    const ShownWidget amount = game->Find(fmt::format("{}.txtCoin", screen)).value();
    // Rows through the middle of the capsule, from its amount to its "+".
    const auto capsule = [&] {
      const Bitmap picture = game->Picture();
      std::vector<Rgba8> pixels;
      // Takes nine rows around the middle and leaves half the height off both ends. This skips the
      // round ends of the capsule, where the background shows through and may differ.
      for (int y = button.y - 4; y <= button.y + 4; ++y) {
        for (int x = button.x - button.w / 2 + button.h / 2; x < button.x + button.w / 2 - button.h / 2; ++x)
          pixels.push_back(picture.pixels[y * picture.width + x]);
      }
      return pixels;
    };
    const auto changed = [](const std::vector<Rgba8>& one, const std::vector<Rgba8>& other) {
      int changed = 0;
      for (size_t i = 0; i < one.size(); ++i) changed += one[i] != other[i];
      return changed;
    };
    std::vector<Rgba8> before = capsule();
    // Goes forward one frame at a time and keeps the picture of the last frame without the dialog.
    // A longer step could miss the first frame with it, where a jump of the coins would be
    // visible.
    for (open(); !Shows(dialog); game->Wait(1.0 / 60)) before = capsule();
    const ShownWidget covering = game->Find(dialog).value();
    EXPECT_EQ(std::tie(covering.text, covering.x, covering.y, covering.w),
              std::tie(amount.text, amount.x, amount.y, amount.w));
    EXPECT_EQ(changed(capsule(), before), 0) << "on the first frame";
    game->Wait(1);
    // Compared again after the dialog has finished opening, so the coins may not drift during its
    // animation either.
    EXPECT_EQ(changed(capsule(), before), 0) << "at rest";
  }
}

// The lives dialog opens over a level as over the home screen; each time one count of coins shows, where the
// screen below had it, and the lives stand at the top only where the screen below shows them too.
TEST_F(LevelDialogs, TheLivesDialogCoversTheCoinsOfTheScreenBelow) {
  player.Coin = 5500;
  // With no lives, pressing replay after the loss leads to the lives dialog instead of a new
  // attempt, which gives the second case its way in.
  SetLives(0);
  const struct {
    std::string_view screen, coins;
    bool livesAtTop;
    std::function<void()> open;
  } cases[] = {
      {"UIMainMenu", "Popup_Lives.txtCoin", true,
       [&] {
         StartAtHome(24);
         Press("UIMainMenu.btnLive");
       }},
      {"UIControl", "Popup_Lives.txtCoinLevel", false,
       [&] {
         Lose();
         Press("Popup_GameOver.btnX");
         Press("Popup_Replay.btnReplay");
       }},
  };
  for (const auto& [screen, coins, livesAtTop, open] : cases) {
    SCOPED_TRACE(screen);
    open();
    WaitUntil([&] { return Shows(coins); });
    game->Wait(1);
    const ShownWidget below = game->Find(fmt::format("{}.txtCoin", screen)).value();
    const ShownWidget covering = game->Find(coins).value();
    EXPECT_EQ(std::tie(covering.text, covering.x, covering.y, covering.w),
              std::tie(below.text, below.x, below.y, below.w));
    // The dialog has two counts of coins, one for each screen it can cover. The one that does not
    // belong here has to stay hidden, or the amount would appear twice.
    for (const std::string_view other : {"Popup_Lives.txtCoin", "Popup_Lives.txtCoinLevel"}) {
      if (other != coins) {
        EXPECT_FALSE(Shows(other)) << other;
      }
    }
    EXPECT_EQ(Shows("UIHeart.txtCountLive"), livesAtTop);
  }
}

// Over the win dialog the piggy bank's coins stand where the win dialog has them, and fly there.
TEST_F(LevelDialogs, ThePiggyBankOverAWinCoversTheCoinsOfTheWin) {
  player.Coin = 5500;
  // The bank is full beforehand, so it can be opened from the win dialog and pays out its whole
  // capacity.
  player.CurrentPigy = kPiggyCapacity;
  Play(24, {"r10", "."}, 10);
  WaitUntil([&] { return CanPress("Popup_Win.btnPiggy"); });
  Press("Popup_Win.btnPiggy");
  WaitUntil([&] { return CanPress("Popup_Piggy.btnCoin"); });
  const ShownWidget below = game->Find("Popup_Win.txtCurrentCoin").value();
  const ShownWidget covering = game->Find("Popup_Piggy.txtCoinLevel").value();
  EXPECT_EQ(std::tie(covering.text, covering.x, covering.y), std::tie(below.text, below.x, below.y));
  EXPECT_FALSE(Shows("Popup_Piggy.txtCoin"));

  Press("Popup_Piggy.btnCoin");
  game->Wait(3);
  EXPECT_EQ(game->Find("Popup_Piggy.txtCoinLevel").value().text,
            fmt::format("{}", std::stoi(below.text) + kPiggyCapacity));
}

TEST_F(LevelDialogs, AVideoRevivesOnlyIfItIsWatchedToItsEnd) {
  Lose();
  Press("Popup_GameOver.btnRevive");
  // The advertisement is closed at once, before its end, so the loss dialog has to stay with
  // nothing granted.
  Press("Ad.btnClose");
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_GameOver"));
  game->Wait(5);

  Press("Popup_GameOver.btnRevive");
  WatchAd();
  WaitUntil([] { return Flow().isGamePlay; });
  EXPECT_THAT(Dialogs(), IsEmpty());
  // The revive is paid for by the video and takes no life. Two videos were begun and one was
  // finished, which the two counts below tell apart.
  EXPECT_EQ(Record().Live, kMaxLives);
  EXPECT_EQ(Sent("show_rwd").size(), 2u);
  EXPECT_EQ(Sent("complete_rwd_01").size(), 1u);
}

TEST_F(LevelDialogs, ABoosterTakenUpWhileTheSaucersFlyStaysInHandAndCanBePutAway) {
  player.Coin = 120;
  Lose();
  TapWhenReady("Popup_GameOver.btnPlayOn");
  TapWhenReady("UIControl.btnRemove");
  // Makes sure that the booster was picked up before play resumed; otherwise the test would pass
  // without reaching the case it is about.
  ASSERT_FALSE(Flow().isGamePlay);
  WaitUntil([] { return Flow().isGamePlay; });
  EXPECT_TRUE(Level().IsUsingBooster);
  Press("Popup_UseBooster.btnClose");
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(LevelDialogs, PlayingOnCostsMoreEachTimeUntilALevelStartsAnew) {
  // Enough for two payments: 599 less 100 leaves 499, and less the doubled price of 200 leaves
  // 299.
  player.Coin = 599;
  Lose(12);
  TapWhenReady("Popup_GameOver.btnPlayOn");
  // After a single frame the button is already out of reach and the coins are gone, so a quick
  // second tap cannot pay twice.
  game->Wait(1.0 / 60);
  EXPECT_FALSE(CanPress("Popup_GameOver.btnPlayOn"));
  EXPECT_EQ(Record().Coin, 499);

  LoseAgain();
  // The video revive is offered once in an attempt. After the replay below it is back, and the
  // price is 100 again.
  EXPECT_FALSE(Shows("Popup_GameOver.btnRevive"));
  Press("Popup_GameOver.btnPlayOn");
  EXPECT_EQ(Record().Coin, 299);
  EXPECT_THAT(Sent("spend_virtual_currency", "value"), ElementsAre("100", "200"));

  LoseAgain();
  Press("Popup_GameOver.btnX");
  Press("Popup_Replay.btnReplay");
  LoseAgain();
  WaitUntil([this] { return CanPress("Popup_GameOver.btnRevive"); });
  EXPECT_EQ(TextOf("Popup_GameOver.txtCoin"), "100");
}

TEST_F(LevelDialogs, PlayingOnWithoutTheCoinsLeadsToTheShop) {
  // One coin less than the first price of 100.
  player.Coin = 99;
  Lose();
  Press("Popup_GameOver.btnPlayOn");
  EXPECT_EQ(Record().Coin, 99);
  // The dialog on top is listed first: the shop lies over the loss dialog, which stays open
  // beneath it.
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_Shop", "Popup_GameOver"));
  EXPECT_THAT(Sent("open_shop", "placement"), ElementsAre("ingame"));
}

TEST_F(LevelDialogs, RetryingOrGoingHomeAfterALossTakesALifeIfThereIsOne) {
  const struct {
    int lives;
    bool unlimited;
    int livesAfter;
    bool goesAhead;
  } cases[] = {{5, false, 4, true}, {3, true, 3, true}, {0, true, 0, true}, {0, false, 0, false}};
  for (const auto& [lives, unlimited, livesAfter, goesAhead] : cases) {
    for (const bool retry : {true, false}) {
      SCOPED_TRACE(testing::Message() << lives << " lives, unlimited " << unlimited << ", retry " << retry);
      SetLives(lives, unlimited);
      Lose();
      Press("Popup_GameOver.btnX");
      Press(retry ? "Popup_Replay.btnReplay" : "Popup_Replay.btnClose");
      game->Wait(4);
      EXPECT_EQ(Record().Live, livesAfter);
      // Play runs again after a retry that went ahead. Going home and a refused choice both leave
      // it stopped.
      EXPECT_EQ(Flow().isGamePlay, goesAhead && retry);
      EXPECT_EQ(game->ScreenInFront(), goesAhead && !retry ? "home" : "level");
    }
  }
}

TEST_F(LevelDialogs, GivingUpWarnsOfTheStreakOnceAndThenEndsIt) {
  player.TimeOpenEventWinStreak = "2026-01-05T00:00:00Z";
  player.IsNewEventWinStreak = false;
  player.IsUpStreak = true;
  player.CurrentStateWinStreak = 4;
  // At level 14 the streak is not in play yet, so giving up goes straight on to the next dialog
  // and the 4 wins are kept.
  Lose(14);
  Press("Popup_GameOver.btnX");
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_Replay"));
  EXPECT_EQ(Record().CurrentStateWinStreak, 4);

  Lose(15);
  Press("Popup_GameOver.btnX");
  // From level 15 the first press shows what would be lost and changes nothing; the second gives
  // up and sets the streak to 0.
  EXPECT_TRUE(Shows("Popup_GameOver.rectProcess"));
  EXPECT_EQ(Record().CurrentStateWinStreak, 4);
  Press("Popup_GameOver.btnX");
  EXPECT_EQ(Record().CurrentStateWinStreak, 0);
}

TEST_F(LevelDialogs, ALossWithOnlyLocksLeftMissesNoTilesAndOffersARescue) {
  // Twelve matching tiles lie on one of another kind. They clear and more than meet the goal of
  // 10, but the tile beneath keeps its slot and the other slot is locked, so no move is left. The
  // number of missing tiles must then read 0, not -2.
  Play(12, {"b1r12", "W3"}, 10);
  Press("Popup_GameOver.btnRescueOffer");
  EXPECT_EQ(TextOf("Popup_GameOver.txtValueHexa"), "0");
  EXPECT_EQ(TextOf("Popup_GameOver.txtCoinBase"), std::to_string(player.Coin + 1 + 500));
  EXPECT_EQ(Record().Swap, player.Swap + 1);
  // The rescue grants two hours of unlimited lives; the tolerance allows for the seconds that have
  // passed since.
  EXPECT_NEAR(Flow().CountDownInfinity, 7200, 2);
}

TEST_F(LevelDialogs, QuittingPassesAnInterstitialAndLeavesNothingToResume) {
  Play(12, {"r3", "."});
  AwaitInterstitials();
  Press("UIControl.btnSetting");
  Press("Popup_Setting.btnVibration");
  EXPECT_TRUE(Shows("Popup_Setting.imgDisableVibration"));
  Press("Popup_Setting.btnQuit");
  Press("Popup_Quit.btnReplay");
  WatchAd();
  AwaitScreen("home");
  EXPECT_EQ(Record().Live, 4);
  // Quitting clears the session, so the next launch has no level to resume.
  EXPECT_EQ(saved.Read(kSessionFile), "null");
  EXPECT_THAT(Sent("show_interstitial", "placement"), Contains("PopupSetting"));
  EXPECT_THAT(Sent("click_icon_shortcut", "shortcut"),
              ElementsAre("settings", "vibrate_off", "exit_settings"));
}

TEST_F(LevelDialogs, ABreakFallsDueOnlyInPlayAndPaysTwoCoins) {
  Play(12, {"r10", ".", "."});
  const int coins = Record().Coin;
  Press("UIControl.btnSetting");
  // 200 seconds in a dialog must not count. Together with the 170 seconds of play that follow, a
  // break would otherwise be long overdue, yet none has come when the dialogs are checked.
  game->Wait(200);
  Press("Popup_Setting.btnClose");
  game->Wait(170);
  EXPECT_THAT(Dialogs(), IsEmpty());
  WatchAd();
  WaitUntil([this] { return Dialogs().empty(); });
  EXPECT_EQ(Record().Coin, coins + 2);
  EXPECT_THAT(Sent("show_interstitial", "placement"), Contains("BreakAd"));

  // Too soon after that one for another interstitial; and no break follows the player home.
  for (const char* name : {"UIControl.btnSetting", "Popup_Setting.btnQuit", "Popup_Quit.btnReplay"})
    Press(name);
  AwaitScreen("home");
  // The countdown to a break must end with the level, or one would appear over the home screen.
  EXPECT_FALSE(Flow().isCountBreakAd);
}

TEST_F(LevelDialogs, ALockedSlotOpensForAVideoAndThroughItsDialog) {
  // Enough for one of the two slots priced at 50: the first leaves 10 coins, and the second stays
  // locked and takes nothing. That is why the same balance is expected in both rounds.
  player.Coin = 60;
  Play(5, {"AD", "$50", "$50", "."});
  Click(0);
  WatchAd();
  EXPECT_TRUE(Slot(0).CanAddBlock());

  for (int slot : {1, 2}) {
    OpenDialog<Popup_GetStackHexa>().CallStart(Slot(slot));
    Press("Popup_GetStackHexa.btnCoin");
    EXPECT_EQ(Slot(slot).CanAddBlock(), slot == 1);
    EXPECT_EQ(Record().Coin, 10);
  }
}

TEST_F(LevelDialogs, AnEndlessGameIsPaidAtItsEndAndAgainAfterARevive) {
  // The twelve tiles clear as the game opens and add 12 to the saved 740, which makes 752 and a
  // new best.
  ResumeEndless({"p12", "AD", "p1"}, 740, 740);
  const LevelClassicModel& model = *GameManager::Instance()->levelClassicModel;
  const int coins = Record().Coin;
  EXPECT_EQ(TextOf("UIControl.txtScore"), "752");

  LoseAgain();
  Press("Popup_GameOverClassic.btnRevive");
  // A score of 752 is worth 25 coins, and they are paid before the video has been watched. The
  // second end pays 25 once more, for 50 in all.
  EXPECT_EQ(Record().Coin, coins + 25);
  WatchAd();
  EXPECT_EQ(model.CurrentScore, 752);

  LoseAgain();
  Press("Popup_GameOverClassic.btnReplay");
  AwaitScreen("home");
  EXPECT_EQ(Record().Coin, coins + 50);
  EXPECT_EQ(Record().Live, kMaxLives);
  // The running score is reset for the next game while the best score stays.
  EXPECT_EQ(model.CurrentScore, 0);
  EXPECT_EQ(model.HighScore, 752);
}

TEST_F(LevelDialogs, AnEndlessGameIsLeftForLaterOrBegunAgainAtNoCost) {
  ResumeEndless({"p2", "."}, 90, 90);
  // The second visit goes straight into the game, with no rules dialog in between, and finds the
  // score as it was left.
  for (const char* name : {"UIControl.btnSettingClassic", "Popup_Setting.btnQuit",
                           "UIMainMenu.btnClassicMode", "UIControl.btnSettingClassic"})
    Press(name);
  EXPECT_EQ(TextOf("UIControl.txtScore"), "90");

  Press("Popup_Setting.btnReplay");
  Press("Popup_Replay.btnReplay");
  AwaitTray();
  EXPECT_EQ(TextOf("UIControl.txtScore"), "0");
  EXPECT_THAT(Dialogs(), IsEmpty());
  // Starting an endless game afresh takes no life, unlike retrying a level.
  EXPECT_EQ(Record().Live, kMaxLives);
}

TEST(EndlessReward, BeginsAtSixHundredAndGrowsByWholeHundreds) {
  // The reward is 20 at 600 and 5 more for each full hundred beyond: 699 still gives 20, and 1000
  // gives 20 + 4 * 5 = 40.
  for (auto [score, coins] : {std::pair(599, 0), {600, 20}, {699, 20}, {1000, 40}}) {
    EXPECT_EQ(EndlessReward(score), coins) << score;
  }
}

}  // namespace
}  // namespace hexpour
