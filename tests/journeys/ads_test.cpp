/*
 * Plays the whole game with simulated advertisements and checks when each format is shown, what it
 * gives the player and what it must not disturb. Settings and remote values are written before the
 * game starts, then the tests tap, wait, leave the game or cut the network. Results come from the
 * events that the game sent outside, from the journals it saved, and from the state of the board
 * and the level flow.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/ui/canvas.h"
#include "game/screens/level/ui_control.h"
#include "sdk/ads/ad_card.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/social_controller.h"
#include "sdk/kernel/core/kernel.h"
#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsJourney : public LevelJourney {
 protected:
  // The remote values are a file among the saved ones, reached by a file URL, so no network is
  // needed. The callers set them before the game starts.
  void SetRemote(const Json::Object& values) {
    saved.Write("remote.json", Json(values).Dump());
    settings.Set("remote_config_url", fmt::format("file://{}/remote.json", saved.Root()));
  }

  // Each call gives the formats shown since the call before, because the game hands over its
  // events only once. A later check therefore lists just the new ones.
  std::vector<std::string> FormatsShown() {
    std::vector<std::string> formats;
    for (const OutsideEvent& event : game->Events()) {
      if (event.kind == "ad") formats.push_back(event.name);
    }
    return formats;
  }
};

TEST_F(AdsJourney, AVideoWatchedToItsEndOpensALockedSlot) {
  settings.Set("ads", Json::Object{{"revenue", 0.25}});
  Resume(LevelOn("AD\n\n.\n\n."));
  // Closing the video after 4 seconds leaves the slot locked, and closing it after 6 unlocks it.
  for (const auto& [seconds, lock] : {std::pair(4, HexaTypeUnlock::LockAds), {6, HexaTypeUnlock::Unlock}}) {
    game->Wait(2);
    Click(0);
    EXPECT_EQ(game->ScreenInFront(), "ad");
    game->Wait(seconds);
    game->Tap("Ad.btnClose");
    EXPECT_EQ(game->ScreenInFront(), "level");
    EXPECT_EQ(Slot(0).GetData().Type, lock);
  }
  Settle();
  game->Place(0, 0);
  EXPECT_GT(TilesOn(0), 0);

  EXPECT_THAT(FormatsShown(), ElementsAre("banner", "rewarded", "rewarded"));
  // The journals are read after the game has quit. The pattern stays within one line, so revenue,
  // format and placement have to stand in the same record.
  game->Quit();
  for (const char* journal : {"journals/analytics.jsonl", "journals/attribution.jsonl"}) {
    EXPECT_THAT(saved.Read(journal), ContainsRegex("0\\.25[^\n]*rewarded[^\n]*Get Block"));
  }
}

TEST_F(AdsJourney, TheNoAdsButtonBesideTheBannerFitsAFingerAndCoversNothing) {
  for (const Vec2 size : {Vec2(540, 960), {540, 1170}, {720, 960}, {1080, 1920}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    options.size = size;
    Play(12, {"r3", ".", "g2", ".", "."});
    // Sizes in pixels are divided by the canvas scale, so that one smallest size holds for every
    // screen. Positions stay in pixels, with y growing downward.
    const float scale = UIControl::Instance()->GetNode().GetInParent<Canvas>()->ScaleFactor();
    const auto rect = [](const ShownWidget& widget) {
      return Rect::Around(Vec2(widget.x, widget.y), Vec2(widget.w, widget.h));
    };
    const Rect button = rect(game->Find("UIControl.btnCloseBanner").value());
    EXPECT_GE(button.Size().x / scale, 109.5f);
    EXPECT_GE(button.Size().y / scale, 109.5f);
    EXPECT_LE(button.max.y, size.y - kBannerHeight * scale);
    int boosterParts = 0;
    for (const ShownWidget& widget : game->Widgets()) {
      if (!std::regex_match(widget.name,
                            std::regex("UIControl\\.(btn|rectCoin|rectSlot|rectLock)(Remove|Swap|Roll)")))
        continue;
      EXPECT_TRUE(button.Intersection(rect(widget)).IsEmpty()) << widget.name;
      ++boosterParts;
    }
    // Guards the loop above: if the widgets were renamed, the pattern would match none and the
    // overlap check would pass without checking anything.
    EXPECT_EQ(boosterParts, 6);
    for (const HexaGetBlock* piece : Level().hexaGetBlocks) {
      // The near edge of the pad that the piece stands on, 2.65 across.
      const Vec3 base = piece->GetNode().Position() + HexaGetBlock::kStackBase;
      // 1.33 is just over half of the pad's 2.65, so the button has to start below the whole pad.
      EXPECT_GT(button.min.y, PixelOf(base - Vec3(0, 0, 1.33f)).y);
    }
  }
}

TEST_F(AdsJourney, TheSettingsNameTheUnitsAndAnEmptyOneTurnsItsFormatOff) {
  // The banner has an empty unit, so it is not shown and sends no event, which leaves the rewarded
  // video as the only one.
  settings.Set("ads", Json::Object{{"unit_ids", Json::Object{{"banner", ""}, {"rewarded", "mine"}}}});
  Resume(LevelOn("AD\n\n.\n\n."));
  game->Wait(2);
  Click(0);
  std::vector<std::string> units;
  for (const OutsideEvent& event : game->Events()) {
    if (event.kind == "ad") units.push_back(event.params["unit_id"].AsString());
  }
  EXPECT_THAT(units, ElementsAre("mine"));
}

TEST_F(AdsJourney, FormatsThatFailOpenNothingAndLeaveTheBoardInPlay) {
  for (const char* failure : {"fail_load", "fail_show"}) {
    SCOPED_TRACE(failure);
    // The same two formats fail first at loading and then at showing, and both must end alike:
    // slot locked, no video open, no banner height, and a board that still takes a piece.
    settings.Set("ads", Json::Object{{failure, Json::Array{"rewarded", "banner"}}});
    Resume(LevelOn("AD\n\n.\n\n."));
    game->Wait(2);
    Click(0);
    game->Wait(6);
    EXPECT_EQ(Slot(0).GetData().Type, HexaTypeUnlock::LockAds);
    EXPECT_THAT(FormatsShown(), ElementsAre());
    EXPECT_FALSE(AdsManager::VideoOpened());
    EXPECT_EQ(AdsManager::BannerHeight(), 0) << "or its backing would stand empty";
    game->Place(0, 1);
    EXPECT_GT(TilesOn(1), 0);
  }
}

TEST_F(AdsJourney, ALongAbsenceEndsInAnInterstitialUnlessItWasALogin) {
  SetRemote({{"show_app_open_ads", true}, {"start_level_show_interstitial", 0}});
  Launch();
  TapWhenReady("Ad.btnClose");
  game->Wait(65);

  // A login takes the player out of the game, so the absence right after it brings no
  // advertisement. The list holds only what the launch showed.
  Kernel::Resolve<FacebookController>()->LoginWithFacebook();
  game->Away(100);
  game->Wait(12);
  EXPECT_THAT(FormatsShown(), ElementsAre("banner", "app_open"));

  // The same absence without a login before it does bring the interstitial.
  game->Away(100);
  TapWhenReady("Ad.btnClose");
  EXPECT_THAT(FormatsShown(), ElementsAre("interstitial"));
}

TEST_F(AdsJourney, NoRemoteDelayHoldsUpALevelThatAnInterstitialRestarts) {
  // Taken as they stand, these delays would outlast the waits of 5 seconds below. Each is out of
  // range and replaced by 3, with a complaint that names it.
  SetRemote({{"delay_after_in_load_before_ads", 100000}, {"delay_after_ads_to_action", 100000}});
  Play(12, {"r3", "."});
  AwaitInterstitials();
  for (const char* name : {"UIControl.btnSetting", "Popup_Setting.btnReplay", "Popup_Replay.btnReplay"}) {
    TapWhenReady(name);
  }
  WaitUntil([this] { return game->ScreenInFront() == "ad"; }, 5);
  game->Wait(5.5);
  game->Tap("Ad.btnClose");
  WaitUntil([this] { return CanPress("UIControl.btnSetting") && Flow().isGamePlay; }, 5);
  EXPECT_THAT(Sent("show_interstitial", "placement"), Contains("PopupReplay"));
  for (const char* key : {"delay_after_in_load_before_ads", "delay_after_ads_to_action"}) {
    EXPECT_THAT(
        game->Complaints(),
        Contains(fmt::format("The remote value {} = 100000 is out of range, and is taken as 3", key)));
  }
}

TEST_F(AdsJourney, ABreakFallsDueOnlyWhenAnAdvertisementCanFollow) {
  SetRemote({{"time_ad_break", 40}, {"start_level_show_ad_break", 1}});
  for (const bool removeAds : {true, false}) {
    player.RemoveAds = removeAds;
    // The count begins with the first collection.
    Resume(LevelOn("r10\n\n."));
    // The flag is set while the seconds to the next break are being counted, and it drops when the
    // break falls due.
    const auto fallsDue = [&](int seconds) {
      game->Wait(seconds);
      return !Flow().isCountBreakAd;
    };
    WaitUntil([] { return Flow().isCountBreakAd; });
    // The break is set to 40 seconds. After 39 it is not due, and after 5 more without a network
    // it is still held back. One second after the network returns it falls due, unless the player
    // has removed advertisements.
    EXPECT_FALSE(fallsDue(39));
    game->SetNetwork(false);
    EXPECT_FALSE(fallsDue(5));
    game->SetNetwork(true);
    EXPECT_EQ(fallsDue(1), !removeAds);
  }
}

TEST_F(AdsJourney, ABreakOfNoSecondsSwitchesBreaksOffAlsoOnAReturn) {
  // Zero seconds must mean no breaks, not one that is due at once.
  SetRemote({{"time_ad_break", 0}, {"start_level_show_ad_break", 1}});
  Resume(LevelOn("r10\n\n."));
  // Waits for the count to begin, since otherwise the 90 seconds would show nothing. The absence
  // of 20 seconds then tries the return to the game as well.
  WaitUntil([] { return Flow().isCountBreakAd; });
  game->Wait(90);
  game->Away(20);
  game->Wait(5);
  EXPECT_TRUE(Flow().isCountBreakAd) << "no break fell due";
  EXPECT_THAT(Dialogs(), IsEmpty());
}

}  // namespace
}  // namespace hexpour
