/*
 * Tests how the ads manager picks an adapter, decides whether an interstitial may show, runs the
 * caller's continuation and reacts when the player comes back to the game. A test sets the remote
 * settings and the house ads, calls Begin, and then asks for ads through Request or the manager
 * itself. Results are read from the continuation count, the console and the events sent to two
 * services. The return tests add Away, which plays an absence without waiting for it.
 */
#include "sdk/ads/idle_adapters.h"
#include "tests/sdk/ads/ads_fixture.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using AdsManagerTest = AdsTest;
using enum AdFormat;

TEST_F(AdsManagerTest, ChoosesItsAdapterByThePlatformOfAnEarlierFetch) {
  const struct {
    const char* platform;
    bool mediationIsDefault, stubIsDefault;
    const char* chosen;
  } kCases[] = {
      {"max", false, true, "mediation"},
      {"iron_source", true, false, "stub"},
      {"other", false, true, "stub"},
      {"other", false, false, "mediation"},
      {"", true, true, "mediation"},
      {"", false, true, "stub"},
      {"", false, false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    const auto arrange = [&] {
      adapter->isDefault = c.mediationIsDefault;
      ads->GetNode().Add<AdsInstanceIronSource>().isDefault = c.stubIsDefault;
    };
    remote.Set("mediation_platform", c.platform);
    // Two runs are needed: the first starts without preferences and fetches the platform's name,
    // the second chooses by what the first stored.
    BeginAnew(arrange);
    Begin(arrange);
    // If both adapters resolved, the text would be "mediationstub", which matches no case.
    std::string chosen = ads->Resolve<AdsInstanceMaxLovin>() ? "mediation" : "";
    if (ads->Resolve<AdsInstanceIronSource>()) chosen += "stub";
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(ads->IsVideoAdsReady(), chosen == "mediation");
  }

  BeginAnew([&] { adapter->isDefault = false; });
  EXPECT_TRUE(ads->TrueInitialized) << "a lone adapter is always active";
}

TEST_F(AdsManagerTest, AConsentWaitHoldsTheKernelUntilTheAdaptersReport) {
  double loadedAt = 0;
  Begin([&] {
    ads->waitConsentForm = true;
    // Subscribed while the kit is being built, because the kernel finishes loading during Begin's
    // own wait.
    Kernel::KernelLoaded().Action().Subscribe(*ads, [&] { loadedAt = Time().Now(); });
  });
  EXPECT_NEAR(loadedAt, 0.5 + HouseAds::kStartSeconds, 0.1);
}

TEST_F(AdsManagerTest, TheFirstInterstitialWaitsForPlayTimeAcrossRuns) {
  const auto arrange = [&] { ads->countDownFirstTime = 8; };
  Begin(arrange);
  Time().SetScale(0);
  Wait(20);
  EXPECT_FALSE(Request());
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(TavirAnalyticTracker::InterstitialLogName(), "");

  Begin(arrange);
  EXPECT_FALSE(ads->ValidTimePlayShowAds);
  // The second run alone has played 4 + 3.5 = 7.5 seconds, short of the 8 required, so this passes
  // by the time carried over from the first. The 20 seconds at scale 0 did not count there.
  Wait(3.5);
  EXPECT_TRUE(Request());
}

TEST_F(AdsManagerTest, TheGateNamesTheFirstCheckThatFailsAndTheGameGoesOn) {
  remote.Set("start_level_show_interstitial", 5);
  house.failLoad = {AdFormat::interstitial};
  Begin();
  // From the last check to the first, so that each one hides all that came before it.
  const std::pair<Action, const char*> kChecks[] = {
      {[] {}, " No ads ready, total source =1"},
      {AdsManager::FakeLastTimeShowBanner, " Time gap invalid 0 < interstitial_time_gap=30)"},
      {[&] { remote.Set("start_level_show_interstitial", 6); },
       " Level condition not valid level=5 < 6(condition)"},
      {[] { AdsManager::SetAppLeaving(3); }, "'AppLeaving:3"},
      {[] { AdsManager::SetVideoOpened(true); }, "'VideoOpened:True"},
      {[] { AdsManager::SetOpenAdsOrInterstitialOpened(true); }, "'OpenAdsOrInterstitialOpened:True"},
      {[] { AdsManager::SetBannerOpened(true); }, "'BannerOpened:True"},
      {[&] { ads->EnableNoAds(); }, " NoAds=true"},
  };
  TavirLogShowInterstitial log;
  // Equal to the start level set above, so the level check passes until that setting becomes 6.
  log.level = 5;
  for (const auto& [arrange, reason] : kChecks) {
    arrange();
    // Clears the console, so the one line expected below belongs to this request.
    Forget();
    int runs = 0;
    EXPECT_FALSE(ads->ShowInterstitial(log, false, /*conditionLevel=*/true, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(Logged("Couldn't"), ElementsAre(std::string("Couldn't start inters Ads :") + reason));
  }
}

TEST_F(AdsManagerTest, TheRemoteSettingsIgnorePlacementsAndVaryTheGapByLevel) {
  remote.Set("ignore_inter_by_log_name", "Quit,BreakAd, Replay");
  remote.Set("by_level_condition_interstitial_time_gap", R"({"data": [{"key": 10, "value": 2}]})");
  Begin();
  EXPECT_FALSE(Request("BreakAd"));
  EXPECT_EQ(continued, 1);
  // The list's entries are compared whole and keep the blank after a comma, so " Replay" does not
  // stop the placement "Replay".
  EXPECT_TRUE(Request("Replay"));

  Wait(2);
  CloseAd();
  Wait(3);
  // At least three seconds have gone by since the ad: enough for the 2 that the table gives level
  // 10, too few for the general 30 at level 9.
  EXPECT_TRUE(ads->CheckConditionTimeGap(10));
  EXPECT_FALSE(ads->CheckConditionTimeGap(9));
}

TEST_F(AdsManagerTest, TheContinuationRunsOnceHoweverAnInterstitialEnds) {
  const struct {
    bool fails, curtain;
    double openFor;
  } kCases[] = {{false, true, 0.1}, {false, true, 20}, {true, true, 0}, {false, false, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    // The flag serves as a count: true puts one interstitial in the list, false leaves it empty.
    house.failShow.assign(c.fails, AdFormat::interstitial);
    Begin();
    if (!c.curtain) Destroy(*LoadingTransition::Instance());
    Frames();
    // Begin does not reset the count, which still holds the case before.
    continued = 0;
    EXPECT_TRUE(Request());
    Wait(1.4 + c.openFor);
    EXPECT_EQ(AdShows(), !c.fails);
    // With the curtain the continuation waits for the ad to end. Without it, the game has already
    // gone on while the ad is still up.
    EXPECT_EQ(continued, c.curtain ? 0 : 1);
    CloseAd();
    Wait(10);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(ads->IsInterstitialAdsReady());
    EXPECT_FALSE(c.curtain && LoadingTransition::Instance()->ActiveSelf());
  }
}

TEST_F(AdsManagerTest, AShownInterstitialIsReportedToBothServices) {
  house.revenue = 0.5;
  Begin();
  Request();
  Wait(2);
  const Lines sent = Sent();
  EXPECT_THAT(sent, Contains("screen_view screen_name=IntersAds"));
  EXPECT_THAT(sent, Contains(StartsWith("show_interstitial mode=classic placement=NextLevel")));
  // This list is compared whole and in order, unlike the other service's. The revenue of 0.5 set
  // above must arrive in its last line.
  EXPECT_THAT(Attributed(),
              ElementsAre("show_interstitial_times_0001", "af_ad_view af_adrev_ad_type=show_interstitial",
                          "show_interstitial",
                          "applovinmax 4 0.5 USD af_quantity=1 ad_type=interstitial ad_unit=interstitial "
                          "placement=NextLevel segment=NextLevel"));
}

TEST_F(AdsManagerTest, AMissingInterstitialIsReportedAtMostOnceAMinuteAndOnlyOnline) {
  house.failLoad = {AdFormat::interstitial};
  Begin();
  // Begin takes 4 seconds, so the first request comes at 54, too early. The second, at 64, is
  // offline and reports nothing, but does not use up the minute: the third reports at once. After
  // that, 59 seconds are too few and 61 enough.
  const std::tuple<double, bool, int> kSteps[] = {
      {50, true, 0}, {10, false, 0}, {0, true, 1}, {59, true, 0}, {2, true, 1}};
  for (const auto& [wait, online, reports] : kSteps) {
    Wait(wait);
    device.reachable = online;
    Request();
    EXPECT_THAT(Attributed(), Contains("show_interstitial_fail_no_ads").Times(reports)) << Time().Now();
  }
}

TEST_F(AdsManagerTest, AVideoPaysOnceAndToTheRequestThatShowedIt) {
  Begin();
  std::string paid;
  ads->ShowVideoAds([&] { paid += "closed early"; }, "Revive");
  Wait(4);
  CloseAd();
  Wait(2);
  ads->ShowVideoAds([&] { paid += "watched"; }, "Revive");
  // Asked for while the video before it is up. Its callback must neither run nor take the place of
  // the one that is waiting.
  ads->ShowVideoAds([&] { paid += "not shown"; }, "Get Block");
  Wait(6);
  service->events[AdFormat::rewarded].rewardReceived.Raise({});
  EXPECT_EQ(paid, "watched");
  EXPECT_THAT(Sent(), Contains(StartsWith("video_rewarded mode=classic placement=Revive")).Times(1));

  CloseAd();
  // The mark of an opened video stays for about three seconds after the close: still set at 2.9,
  // gone at 3.1.
  Wait(2.9);
  EXPECT_TRUE(AdsManager::VideoOpened());
  Wait(0.2);
  EXPECT_FALSE(AdsManager::VideoOpened());
  EXPECT_FALSE(Request()) << "a video restarts the gap";
}

TEST_F(AdsManagerTest, AVideoThatFailsToDisplayPaysNothingAndBlocksNoInterstitial) {
  // Without a gap to wait for, a refusal below could not be blamed on a gap that the failed video
  // restarted.
  remote.Set("interstitial_time_gap", 0);
  house.failShow = {AdFormat::rewarded};
  Begin();
  ads->ShowVideoAds([] { ADD_FAILURE(); }, "Revive");
  Wait(6);
  EXPECT_TRUE(Request());
}

TEST_F(AdsManagerTest, TheDummyPaysAtOnce) {
  Begin([&] {
    adapter->isDefault = false;
    ads->GetNode().Add<AdsInstanceAdmob>();
  });
  int paid = 0;
  // No frame runs between the calls or before the check, so the payment has to happen inside
  // ShowVideoAds.
  for (int i = 0; i < 2; ++i) ads->ShowVideoAds([&] { ++paid; }, "Revive");
  EXPECT_EQ(paid, 2);
  EXPECT_FALSE(AdShows());
}

class AdsReturnTest : public AdsTest {
 protected:
  // Focus is lost before the pause and regained after it. The real time leaps between them without
  // a single frame.
  void Away(double seconds) {
    run->SetFocus(false);
    run->SetPaused(true);
    Time().PassRealTime(seconds);
    run->SetPaused(false);
    run->SetFocus(true);
  }
};

TEST_F(AdsReturnTest, TheAbsenceDecidesWhatAReturnBrings) {
  // The absence must exceed the 10 seconds set below, and the 1799 and 1801 cases put the upper
  // limit at half an hour. With a disposal limit of 100, an absence of 100.5 still brings an ad,
  // while 180 disposes of them all.
  const struct {
    double absence;
    int disposeAfter;
    const char* refusal;
  } kCases[] = {
      {9, 3600, " _applicationOutTime too short"},   {11, 3600, nullptr},   {1799, 3600, nullptr},
      {1801, 3600, " _applicationOutTime too long"}, {100.5, 100, nullptr}, {180, 100, "Dispose all ads"},
  };
  remote.Set("min_seconds_out_focus", 10);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.absence);
    remote.Set("seconds_to_dispose_ads", c.disposeAfter);
    Begin();
    // Set just where a refusal is expected, as it would block the ad in the other cases. The
    // return must bring it to 0 at once.
    if (c.refusal) AdsManager::SetAppLeaving(10);
    // Game time stands still from here, so the ad after a return must not depend on it.
    Time().SetScale(0);
    Away(c.absence);
    EXPECT_EQ(AdsManager::AppLeaving(), 0);
    Wait(2);
    EXPECT_EQ(AdShows(), !c.refusal);
    EXPECT_EQ(Logged("Show inters fail"),
              c.refusal ? Lines{std::string("Show inters fail :") + c.refusal} : Lines());
    EXPECT_THAT(Sent(), Contains("RequestNewAds").Times(c.absence == 180));
  }
}

TEST_F(AdsReturnTest, AReturnFromALoginShowsNothingAndTheGraceRunsOut) {
  for (const bool turnedOff : {false, true}) {
    remote.Set("turn_off_focus_ads", turnedOff);
    Begin();
    int refusals = 0;
    AdsManager::OnInterstitialAdsNotShow().Subscribe(*ads, [&](bool) { ++refusals; });
    AdsManager::SetAppLeaving(10);
    Away(100);
    Wait(2);
    Away(100);
    Wait(3.5);
    // The first return started the countdown from 10, and 2 + 3.5 = 5.5 seconds later it stands at
    // 4. A restart at the second return would leave it higher, a second countdown beside the first
    // lower.
    EXPECT_EQ(AdsManager::AppLeaving(), 4) << "one countdown at a time";
    Wait(5);
    EXPECT_EQ(AdsManager::AppLeaving(), 0);
    EXPECT_EQ(refusals, turnedOff ? 0 : 2);
    EXPECT_THAT(Logged("ShowInterstitial invoked"), IsEmpty());
  }
}

TEST_F(AdsReturnTest, AReturnAfterHalfAnHourRenewsEveryFormatOnce) {
  // The return both disposes of the ads and finds them stale, whichever hears of it first.
  remote.Set("load_native_ads", true);
  for (const bool first : {false, true}) {
    SCOPED_TRACE(first ? "the adapter first" : "the manager first");
    adapterFirst = first;
    Begin();
    // A copy of the counts, so the loads made by Begin are left out of the comparison.
    const ByAdFormat<int> before = service->loads;
    Away(1801);
    Wait(4);
    EXPECT_THAT(Sent(), Contains("RequestNewAds").Times(1));
    for (const AdFormat format : {banner, mrec, interstitial, rewarded}) {
      EXPECT_EQ(service->loads[format], before[format] + 1) << NameOf(format);
    }
    EXPECT_EQ(service->loads[app_open], before[app_open]);
    // The service keeps a view for each creation, so a count of 1 shows that the old view was
    // destroyed when the new one was made.
    EXPECT_EQ(service->views[banner], 1);
    EXPECT_EQ(service->views[mrec], 1);
    EXPECT_TRUE(adapter->BannerIsShowing());
  }
}

TEST_F(AdsReturnTest, StaleAdsAreRequestedAgainCountingFromTheLastReturn) {
  remote.Set("turn_off_focus_ads", true);
  remote.Set("load_native_ads", true);
  Begin();
  // The first two absences add up to 2000 seconds but renew nothing, since each return starts the
  // count again. The third, with the 4 seconds waited before it, makes 1803 since the last return
  // and brings the second load.
  for (const auto& [absence, loads] : {std::pair(1000, 1), {1000, 1}, {1799, 2}}) {
    Away(absence);
    Wait(4);
    EXPECT_EQ(service->loads[AdFormat::rewarded], loads);
    EXPECT_EQ(service->loads[AdFormat::banner], loads);
    EXPECT_EQ(service->views[AdFormat::banner], 1);
    EXPECT_EQ(service->views[AdFormat::mrec], 1);
  }
}

}  // namespace
}  // namespace hexpour
