/*
 * Checks what using a booster costs, when it is charged, and how its hint and its lock behave. The
 * tests read stock, price, title and widget suffix from the kBoosters table, so one sequence of
 * steps serves for all of them. Start puts stock and coins into the player before the level
 * begins, a press on the widget arms or runs the booster, and Apply carries it through. Costs are
 * then read from the player's record, the labels on screen and the events that were sent.
 */
#include "game/screens/level/boosters.h"

#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Boosters : public LevelJourney {
 protected:
  // booster.stock is a pointer to a member of the player's record, so the same line sets the count
  // of whichever booster is passed.
  void Start(const Booster& booster, int stock, int coins) {
    player.*booster.stock = stock;
    player.Coin = coins;
    Play(12, {"r3", ".", "g2", ".", "."});
  }

  // The field "btn" with the suffix "Remove" gives "UIControl.btnRemove".
  static std::string Widget(std::string_view field, const Booster& booster) {
    return fmt::format("UIControl.{}{}", field, booster.suffix);
  }

  // Uses an armed booster on the red stack, or sees that Refresh has filled the gap in the tray.
  void Apply(const Booster& booster) {
    if (booster.IsAimed()) {
      EXPECT_THAT(Dialogs(), ElementsAre("Popup_UseBooster"));
      EXPECT_EQ(TextOf("Popup_UseBooster.txtTitle"), booster.title);
      // The glove carries the stack to the empty slot 1, while for the others the drag begins and
      // ends on slot 0, which amounts to a press. Either way slot 0 ends up empty.
      Drag(0, booster.type == BoosterType::Glove ? 1 : 0);
      WaitUntil([this] { return Dialogs().empty(); });
      EXPECT_EQ(TilesOn(0), 0);
    } else {
      EXPECT_TRUE(Level().hexaGetBlocks[0]->HasRuns());
    }
    game->Wait(1);
    EXPECT_TRUE(CanPress(Widget("btn", booster)));
  }
};

TEST_F(Boosters, EachIsPaidFromStockElseWithCoinsElseWithAVideo) {
  for (const Booster& booster : kBoosters) {
    // Stock goes first even when there are coins, then coins at exactly the price, and with one
    // coin too few a video. IsAimed() stands for 1 or 0 in stockAfter.
    const struct {
      int stock, coins, stockAfter, coinsAfter;
      bool video;
    } cases[] = {
        {2, 100, 1, 100, false},
        {0, booster.price, 0, 0, false},
        // An aimed one from a video is both kept and used.
        {0, booster.price - 1, booster.IsAimed(), booster.price - 1, true},
    };
    for (const auto& [stock, coins, stockAfter, coinsAfter, video] : cases) {
      SCOPED_TRACE(testing::Message()
                   << booster.title << ", " << stock << " in stock, " << coins << " coins");
      Start(booster, stock, coins);
      EXPECT_EQ(TextOf(Widget(stock ? "txtSlot" : "txtCoin", booster)),
                std::to_string(stock ? stock : booster.price));
      // Takes the first piece out of the tray, so that Refresh has a gap to fill and the test can
      // see that it stays empty until the video has been watched.
      game->Place(0, 4);
      Press(Widget("btn", booster));
      if (video) {
        if (booster.IsAimed()) Press("Popup_WatchAdsBooster.btnGet");
        EXPECT_FALSE(Level().hexaGetBlocks[0]->HasRuns());
        WatchAd();
        EXPECT_THAT(Sent("complete_rwd_01"), testing::SizeIs(1));
        EXPECT_THAT(Sent("video_rewarded", "item_id"), testing::Contains(NameOf(booster.type)));
      }
      Apply(booster);

      EXPECT_EQ(Record().*booster.stock, stockAfter);
      EXPECT_EQ(Shows(Widget("txtSlot", booster)), stockAfter > 0);
      EXPECT_EQ(TextOf("UIControl.txtCoin"), std::to_string(coinsAfter));
      // An aimed booster won by a video is expected to send no use_booster event, though its use
      // goes through Apply like the rest.
      const size_t counted = video && booster.IsAimed() ? 0 : 1;
      EXPECT_EQ(Sent("use_booster", "name"), std::vector(counted, std::string(NameOf(booster.type))));
    }
  }
}

TEST_F(Boosters, OneThatIsPutAwayCostsNothingAndOneThatHasStruckIsPaidFor) {
  Start(kBoosters[0], 0, 20);
  game->Wait(2);
  const float trayAt = Level().trfParentHexaGet->Position().z;
  Press("UIControl.btnRemove");
  EXPECT_NEAR(Level().trfParentHexaGet->Position().z, trayAt, 0.01) << "the tray left with the bars";
  game->Press(Key::Escape);
  // The hammer has been put away with Escape, so this click must leave the three tiles alone.
  Click(0);
  game->Wait(2);
  EXPECT_EQ(TilesOn(0), 3);
  EXPECT_EQ(Record().Coin, 20);

  // The coins that the hammer is about to take buy nothing else meanwhile.
  TapWhenReady("UIControl.btnRemove");
  // One frame at 60 a second: the other button has to be blocked at once, not when the coins are
  // taken.
  game->Wait(1.0 / 60);
  EXPECT_FALSE(CanPress("UIControl.btnRoll"));
  game->Wait(1);
  Click(0);
  // The hammer has already struck, so closing comes too late. The dialog stays until the blow is
  // done, and the 20 coins are spent.
  game->Tap("Popup_UseBooster.btnClose");
  game->Wait(0.3);
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_UseBooster"));
  game->Wait(3);
  EXPECT_EQ(Record().Coin, 0);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(Boosters, AWinOrALossTakesTheHintAway) {
  player.Remove = 1;
  // Collecting the reds leaves a blue tile in slot 0 and a green one in slot 1, so a goal of 10 is
  // won and one of 1000 is lost on a full board. The hammer is armed before that is decided, and
  // its stock has to stay at 1.
  for (const auto& [goal, dialog] : {std::pair(10, "Popup_Win"), {1000, "Popup_GameOver"}}) {
    // The collection frees no slot.
    LevelData level = LevelOn(Column({"b1r15", "g1"}), goal);
    level.Level = 12;
    Resume(level);
    Press("UIControl.btnRemove");
    ASSERT_THAT(Dialogs(), ElementsAre("Popup_UseBooster"));
    game->Wait(6);
    EXPECT_THAT(Dialogs(), ElementsAre(dialog));
    EXPECT_FALSE(Level().IsUsingBooster);
    EXPECT_EQ(Record().Remove, 1);
  }
}

TEST_F(Boosters, OneIsLockedUntilItsLevelWhereItIsIntroducedOnce) {
  player.Coin = 100;
  const int stock = player.Remove;
  Play(2, {"r3", "."});
  Press("UIControl.btnRemove");
  EXPECT_THAT(Dialogs(), IsEmpty());

  player.CurrentLevel = 2;
  player.IsShowRemove = false;
  // Both files are written by hand, so that the next launch finds a player at level 2 who has not
  // met the booster, and no level to resume.
  saved.Write(kPlayerFile, ToJson(player).Dump());
  saved.Write(kSessionFile, "null");
  Launch();
  Press("UIMainMenu.btnPlay");
  Press("Popup_UnlockBooster.btnClose");
  // The introduction gives one booster on top of the stock.
  EXPECT_EQ(TextOf("UIControl.txtSlotRemove"), std::to_string(stock + 1));
  EXPECT_TRUE(Shows("UIControl.rectLockSwap"));
  EXPECT_THAT(Sent("complete_tut_booster"), testing::SizeIs(1));

  // The introduction must not come back after a restart.
  Relaunch();
  AwaitTray();
  EXPECT_THAT(Dialogs(), IsEmpty());
}

}  // namespace
}  // namespace hexpour
