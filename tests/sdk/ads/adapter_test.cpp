/*
 * Runs the mediation adapter and the ads manager on house ads that count their loads, and checks
 * retry times, unit ids and the cards in the scene. The remote settings are read live, so a test
 * can change them after Begin as well as before. Preferences outlast a Begin, which is how one run
 * affects the next.
 */
#include "sdk/ads/sync_to_banner.h"
#include "tests/sdk/ads/ads_fixture.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using enum AdFormat;

class MediationAdapterTest : public AdsTest {
 protected:
  static std::vector<AdFormat> Cards() {
    std::vector<AdFormat> formats;
    for (const AdCard* card : Root().GetInChildren<AdCard>()) {
      // A card marked for destruction can still be among the children, but no longer counts.
      if (!card->IsDoomed()) formats.push_back(card->format);
    }
    return formats;
  }

  // Whole seconds from a failure to the next load, or 0 for none.
  int WaitAfter(const Signal<const std::string&>& failure, AdFormat format) {
    const int before = service->loads[format];
    failure.Raise("failed");
    // Gives up after 1200 quarters, 300 seconds, which is beyond the longest wait expected, 256.
    // The division drops part seconds, so 33 quarters still read as 8.
    for (int quarters = 1; quarters <= 1200; ++quarters) {
      run->Frame(0.25);
      if (service->loads[format] != before) return quarters / 4;
    }
    return 0;
  }
};

// Three failures wait 8 seconds each, then the wait doubles up to a ceiling of 128 or 256 that
// depends on the format. After a success the wait is 8 again, but for two failures instead of
// three; the banner stays at 128. The mrec format is not retried within the time watched.
TEST_F(MediationAdapterTest, BacksOffAfterFailures) {
  const struct {
    AdFormat format;
    std::vector<int> waits, afterSuccess;
  } kCases[] = {
      {banner, {8, 8, 8, 16, 32, 64, 128, 128, 128}, {128}},
      {rewarded, {8, 8, 8, 16, 32, 64, 128, 128}, {8, 8, 16}},
      {interstitial, {8, 8, 8, 16, 32, 64, 128, 256, 256}, {8, 8, 16}},
      {app_open, {8, 8, 8, 16, 32, 64, 128, 256, 256}, {8, 8, 16}},
      {mrec, {0}, {}},
  };
  remote.Set("load_native_ads", true);
  // With the service stalled, no load is answered by itself, so the failures raised here are the
  // ones that count.
  Begin([&] { service->stalls = true; });
  for (const auto& [format, waits, afterSuccess] : kCases) {
    SCOPED_TRACE(NameOf(format));
    const AdEvents& events = service->events[format];
    for (const int wait : waits) EXPECT_EQ(WaitAfter(events.loadFailed, format), wait);
    events.loaded.Raise({});
    for (const int wait : afterSuccess) EXPECT_EQ(WaitAfter(events.loadFailed, format), wait);
  }
  // The last load failures waited 8, 8 and 16, so 32 is the next step of the same series.
  EXPECT_EQ(WaitAfter(service->events[rewarded].displayFailed, rewarded), 32) << "on the same counter";
}

TEST_F(MediationAdapterTest, ResolvesAUnitIdFromTheFirstSourceThatHasOne) {
  const char* kTable = R"({"data": [{"key": 5, "value": "level"}]})";
  remote.Set("by_level_condition_max_rewarded_id", kTable);
  Begin();
  // The steps build on each other, so their order matters. The pam id wins while it is enabled and
  // set, then the level table, then the remote id, then the scene's.
  const std::pair<Action, std::string_view> kSteps[] = {
      {[] {}, "scene"},
      {[&] { remote.Set("max_rewarded_ad_id", "remote"); }, "remote"},
      {[&] { remote.Set("max_rewarded_ad_id", ""); }, "remote"},
      {[] { FireBaseController::SetUserPropertyLevel(5); }, "level"},
      {[&] { remote.Set("enabled_pam", true); }, "level"},
      {[&] { remote.Set("pam_max_rewarded_id", "pam"); }, "pam"},
      {[&] { remote.Set("enabled_pam", false); }, "level"},
  };
  for (const auto& [change, id] : kSteps) {
    change();
    EXPECT_EQ(adapter->VideoId(), id);
    EXPECT_EQ(adapter->InterstitialId(), "scene");
  }

  ads->EnableTestAdsThenClearAds();
  EXPECT_EQ(adapter->NativeBannerId(), AdsInstanceMaxLovin::TestBannerId);
  EXPECT_FALSE(ads->IsVideoAdsReady());
  Wait(4);
  EXPECT_TRUE(ads->IsVideoAdsReady());
}

TEST_F(MediationAdapterTest, TheBannerObeysTheLastWishAndItsBackingFollows) {
  Ref<SyncToBanner> sync;
  Begin([&] {
    sync = Spawn<SyncToBanner>(Root());
    sync->addHeight = 10;
    // Hidden before the first load has finished, so the wish has to be remembered until then.
    ads->HideBanner();
  });
  EXPECT_THAT(Cards(), ElementsAre());
  EXPECT_FALSE(sync->ActiveSelf());

  ads->ShowBanner();
  EXPECT_THAT(Cards(), ElementsAre(banner));
  EXPECT_TRUE(sync->bannerUiBackground->ActiveInHierarchy());
  EXPECT_EQ(sync->bannerUiBackground->Size().y, kBannerHeight + 10);

  ads->EnableNoAds();
  ads->ShowBanner();
  ads->CheckShowBanner();
  Wait(2);
  EXPECT_THAT(Cards(), ElementsAre());
  EXPECT_FALSE(ads->IsBannerShowing());
  EXPECT_FALSE(sync->ActiveSelf());
}

TEST_F(MediationAdapterTest, AHeldBannerShowsWhenTheTutorialEnds) {
  Begin([] { AdsManager::SetNotShowBanner(true); });
  EXPECT_FALSE(ads->IsBannerShowing());
  Kernel::LogFinishTutorial(-1);
  EXPECT_THAT(Cards(), ElementsAre(banner));
}

TEST_F(MediationAdapterTest, NoAdsLeavesOnlyVideosUntilItIsUndone) {
  remote.Set("load_native_ads", true).Set("show_app_open_ads", true);
  AdsManager::SetNoAds(true);
  Begin();
  EXPECT_THAT(Cards(), ElementsAre());
  EXPECT_TRUE(ads->IsVideoAdsReady());

  ads->DisableNoAds();
  Wait(2);
  EXPECT_THAT(Cards(), ElementsAre(banner));
  ads->SwitchBanner(/*toNative=*/true);
  EXPECT_THAT(Cards(), ElementsAre(mrec));
  ads->SwitchBanner(/*toNative=*/false);
  EXPECT_THAT(Cards(), ElementsAre(banner));
}

TEST_F(MediationAdapterTest, AnAppOpenAdShowsOnceARunAndConsentIsReportedOnceAnInstallation) {
  remote.Set("show_app_open_ads", true);
  Prefs().SetInt("TRACKING_GDPR_FIREBASE_MAX", 1);
  Begin();
  EXPECT_THAT(Cards(), ElementsAre(banner, app_open));
  CloseAd();
  Wait(10);
  EXPECT_THAT(Cards(), ElementsAre(banner));
  EXPECT_THAT(Sent(), Contains(StartsWith("gdpr_status")).Times(0));

  Prefs().DeleteKey("TRACKING_GDPR_FIREBASE_MAX");
  // The consent is given during construction, yet its report must come after Begin has thrown away
  // what was sent so far. It is therefore looked for once the app open ad is closed.
  Begin([&] { adapter->OnTrackingYes(true); });
  CloseAd();
  Wait(3);
  EXPECT_THAT(Sent(), Contains(StartsWith("gdpr_status status=true")));
}

}  // namespace
}  // namespace hexpour
