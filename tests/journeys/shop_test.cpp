// The shop, the no-ads offers and the piggy bank.
#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public LevelJourney {
 protected:
  // A snapshot in the order coins, Remove, Swap, Roll, lives and whether the ads are gone. The
  // tuple holds copies, so later purchases do not change one already taken.
  static auto Holdings() {
    return std::tuple(Record().Coin, Record().Remove, Record().Swap, Record().Roll, Record().Live,
                      Record().RemoveAds);
  }

  void SwipeCarousel(float pixels) {
    const ShownWidget strip = game->Find("Popup_Shop.scroll").value();
    game->Down({strip.x, strip.y});
    // The finger moves in three steps and not in one jump, as a drag does: 150 pixels pass through
    // 45 and 90. The wait afterwards lets the strip come to rest.
    for (const float share : {0.3f, 0.6f, 1.0f}) game->Move({strip.x + pixels * share, strip.y});
    game->Up();
    game->Wait(0.5);
  }
};

TEST_F(ShopTest, EveryOfferGrantsWhatItShowsAndItIsKept) {
  player.Coin = player.Remove = player.Swap = player.Roll = 0;
  player.Live = 1;
  // The period of the next life starts at the launch, so no life is granted during the test and
  // the 1 stays until a bundle refills it.
  player.TimeLiveCount = "2026-01-05T12:00:00Z";
  StartAtHome(4);
  Press("MenuHome.btnShop");
  EXPECT_FALSE(Shows("Popup_Shop.btnClose"));

  SwipeCarousel(150);
  game->Tap("Popup_Shop.btnPlayOnBundle");
  EXPECT_EQ(Holdings(), std::tuple(700, 2, 2, 2, 1, false));
  // From here the carousel brings each round by itself.
  Press("Popup_Shop.btnNoAdsBundle");
  // The bundle adds 250 coins, 3, 2 and 8 boosters, and removes the ads. Every check is a running
  // total, so an offer that pays twice or not at all shows at once.
  EXPECT_EQ(Holdings(), std::tuple(950, 5, 4, 10, 1, true));
  Press("Popup_Shop.btnLivesRefillBundle");
  EXPECT_EQ(Holdings(), std::tuple(1650, 8, 7, 13, 5, true));

  int coins = 1650;
  for (const int pack : {150, 700, 1800, 4000, 7000, 15000}) {
    game->Tap(fmt::format("Popup_Shop.btn{}Coin", pack));
    // The sum grows inside the expectation, before the texts are compared: 1800 after the first
    // pack, 30300 after the last.
    EXPECT_EQ(TextOf("Popup_Shop.txtCoin"), std::to_string(coins += pack));
  }
  Press("MenuHome.btnHome");
  EXPECT_THAT(Dialogs(), IsEmpty());
  Relaunch();
  AwaitScreen("home");
  EXPECT_EQ(Holdings(), std::tuple(coins, 8, 7, 13, 5, true));
}

TEST_F(ShopTest, InALevelItHoldsThePlayUntilItCloses) {
  player.Remove = 0;
  Play(4, {"r2", "__", "__"});
  Press("UIControl.btnCoin");
  EXPECT_TRUE(Level().PendingGame());
  Press("Popup_Shop.btnNoAdsBundle");
  game->Press(Key::Escape);
  game->Wait(0.5);
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_FALSE(Level().PendingGame());
  EXPECT_TRUE(Flow().isCountBreakAd);
  // The bundle's 3 hammers show on the button without the level being loaded again.
  EXPECT_EQ(TextOf("UIControl.txtSlotRemove"), "3");
}

TEST_F(ShopTest, APlayOnThatIsTooDearLeadsToItsBundleWhichStaysInView) {
  // One coin short of the price of 100. The bundle brings 700, and 99 + 700 - 100 leaves the 699
  // checked below.
  player.Coin = 99;
  Play(4, {"r2", "g2"});
  Press("Popup_GameOver.btnPlayOn");
  // Long enough for a carousel that turns by itself to move on, so the tap succeeds only if the
  // bundle is held in view.
  game->Wait(4);
  game->Tap("Popup_Shop.btnPlayOnBundle");
  Press("Popup_Shop.btnClose");
  Press("Popup_GameOver.btnPlayOn");
  EXPECT_EQ(Record().Coin, 699);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(ShopTest, RemovingTheAdsTakesTheBannerAway) {
  for (const auto& [door, offer] : {std::pair{"UIControl.btnCoin", "Popup_Shop.btnNoAds"},
                                    {"UIControl.btnCloseBanner", "Popup_RemoveAds.btnCoin"}}) {
    // The round before saved a player without ads, who would see no banner. Each round therefore
    // starts from an empty folder.
    std::filesystem::remove_all(saved.Root());
    Play(12, {"r2", "__", "__"});
    WaitUntil([&] { return Shows("UIControl.btnCloseBanner"); });
    Press(door);
    Press(offer);
    EXPECT_TRUE(Record().RemoveAds) << offer;
    EXPECT_FALSE(Shows("UIControl.btnCloseBanner")) << offer;
    // Ends the run before the next round deletes the folder it saves to.
    game.reset();
  }
}

TEST_F(ShopTest, FromTheRunAfterLevelSixTheOfferGreetsThePlayerAndThenADueFeature) {
  // A full count of spins makes the spin due, so it is the feature that follows the offer.
  player.CurrentSpin = player.MaxSpin;
  StartAtHome(6);
  EXPECT_THAT(Dialogs(), IsEmpty());
  Relaunch();
  Press("Popup_NoAds24h.btnCoin");
  EXPECT_TRUE(Record().RemoveAds);
  Press("Popup_NoAds24h.btnClose");
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_Spin"));
}

TEST_F(ShopTest, TheWinOfLevelThreeBringsTheOfferAndThenTheProfile) {
  Play(3, {"r10", "__", "__"}, 10);
  Press("Popup_Win.btnNext");
  WaitUntil([&] { return CanPress("Popup_NoAds24h.btnCoin"); });
  Press("Popup_NoAds24h.btnClose");
  EXPECT_THAT(Dialogs(), ElementsAre("Popup_Profile"));
}

TEST_F(ShopTest, ThePiggyBankOpensOnlyWhenFullAndOnlyOnce) {
  player.Coin = 0;
  // One coin below the 700 that open the bank, so the first press must pay nothing and the next
  // win fills it.
  player.CurrentPigy = 699;
  StartAtHome(4);
  Press("UIMainMenu.btnPiggy");
  Press("Popup_Piggy.btnCoin");
  EXPECT_EQ(TextOf("Popup_Piggy.txtProcess"), "699/700");
  EXPECT_EQ(Record().Coin, 0);

  Play(4, {"r10", "__", "__"}, 10);
  Press("Popup_Win.btnPiggy");
  // Read after the win has paid, so the expected sum holds the bank's 700 and nothing else. The
  // second press finds the bank empty and must not add to it.
  const int coins = Record().Coin + 700;
  for (int i = 0; i < 2; ++i) Press("Popup_Piggy.btnCoin");
  Press("Popup_Piggy.btnClose");
  EXPECT_EQ(TextOf("Popup_Win.txtCurrentPigy"), "0/700");
  EXPECT_EQ(TextOf("Popup_Win.txtCurrentCoin"), std::to_string(coins));
  Relaunch();
  AwaitScreen("home");
  EXPECT_EQ(std::pair(Record().Coin, Record().CurrentPigy), std::pair(coins, 0));
}

}  // namespace
}  // namespace hexpour
