/*
 * Follows events from Post to the two services: through the waiting queue, the counters and
 * milestones, the debug echoes and the spelling of parameters. Events posted before the analytics
 * service starts are queued and go out later, while ad revenue goes to attribution at once.
 * Counters and the lifetime value live in storage and go on across runs. The last two tests cover
 * helpers, the naming of ad networks and the map kept as JSON.
 */
#include "engine/device/preferences.h"
#include "sdk/analytics/dictionaries.h"
#include "sdk/analytics/milestones.h"
#include "sdk/analytics/tracking_helper.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "tests/sdk/analytics/analytics_fixture.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using Posting = AnalyticsTest;

// The first event and the fillers fill the queue exactly, so the newest one pushes out the oldest.
// The argument of Post chooses whether attribution hears the event too, and as "oldest" asked for
// that, its absence there shows that it was dropped.
TEST_F(Posting, EventsWaitInABoundedQueueAndReachEachServiceOnce) {
  CustomTavirLog("oldest").Post(true);
  for (size_t i = 1; i < TavirTrackingHelper::kLongestQueue; ++i) CustomTavirLog("filler").Post(false);
  CustomTavirLog("newest", {{"on", true}, {"part", 0.5f}}).SetExtraParameter({{"n", 2}}).Post(true);
  EXPECT_FALSE(TavirTrackingHelper::TryToPostQueues());

  StartService();
  Wait(4.9);
  EXPECT_THAT(Sent(), IsEmpty());
  Wait(10);
  const Lines sent = Sent();
  ASSERT_EQ(sent.size(), TavirTrackingHelper::kLongestQueue);
  // Analytics gets typed values and attribution gets texts: the same part is ~0.5 in one and =0.5
  // in the other.
  EXPECT_EQ(sent.back(), "newest on=true part~0.5 n#2");
  EXPECT_EQ(Attributed(), Lines{"newest on=true part=0.5 n=2"});
}

TEST_F(Posting, CountersRiseOnceThroughEchoesAndTheQueue) {
  // The second argument is a debug level that makes the event echo as it is posted. An event that
  // is echoed, queued and sent later passes through the code several times, yet must count once.
  const auto postAll = [] {
    TavirLogVideoRewarded().Post(false, 1);
    TavirLogShowInterstitial().Post(false, 1);
    TavirLogLevelStart start;
    start.level = 10;
    start.Post(false, 1);
  };
  postAll();
  StartService();
  TavirTrackingHelper::TryToPostQueues();
  EXPECT_THAT(
      Sent(),
      testing::IsSupersetOf(
          {"property rwd_count=1", "show_interstitial_times_0001", "classic_start_level_0010",
           "level_start level=10 phase#1 mode=classic is_first_play=false start_count#1 vq_ltv_iaa~0"}));

  postAll();
  // Every counter is 2 after the second round, so neither the echo nor the queue added to it. The
  // whole list is compared because the second interstitial is no milestone and must not send one.
  EXPECT_EQ(Sent(), (Lines{"property rwd_count=2", "video_rewarded mode=classic placement= location? screen?",
                           "show_interstitial mode=classic placement= location? screen?", "property level=10",
                           "property mode=classic",
                           "level_start level=10 phase#1 mode=classic is_first_play=false start_count#2"}));
  EXPECT_EQ(Prefs().GetInt("count_interstitial_showed"), 2);
}

// Nine interstitials in three runs reach the milestones 1, 4 and 8: the first run covers 1 to 3,
// the second 4 to 6 and the third 7 to 9. A restart leaves the attributed lines in place, so they
// add up over the runs.
TEST_F(Posting, InterstitialMilestonesCountAcrossRuns) {
  for (int launch = 0; launch < 3; ++launch) {
    Restart();
    for (int i = 0; i < 3; ++i) TavirLogShowInterstitial().Post();
  }
  EXPECT_EQ(Attributed(), (Lines{"show_interstitial_times_0001", "show_interstitial_times_0004",
                                 "show_interstitial_times_0008"}));
}

TEST_F(Posting, EchoesFollowTheDebugLevel) {
  Object console;
  Lines shown;
  BaseTavirAnalyticLog::OnScreenLines().Subscribe(console, [&](const auto& line) { shown.push_back(line); });
  StartService();
  // Without a network the connection type is "none", which shows at the end of the line on screen.
  device.reachable = false;
  TavirLogTutorialBegin event("at", 2);
  for (const int level : {0, 1, 3}) event.Post(false, level);
  EXPECT_THAT(UIDebugLog::GetLogs(), IsEmpty());
  event.Post(false, 2);
  // Level 2 is the one of these levels that writes to the on-screen log. It names the type of each
  // parameter and shows an unset text as empty.
  EXPECT_EQ(UIDebugLog::GetLogs(),
            Lines{"Log: tutorial_begin\nplacement:String:at\nstep:Int:2\nlocation:String:\nscreen:String:"});
  EXPECT_THAT(device.log, Contains(HasSubstr("Tavir Log: ")).Times(3));
  EXPECT_EQ(shown.back(),
            "LogEvent: tutorial_begin\t placement:at-step:2-location:-screen:-network_connect_type:none");
}

// A plain event writes True and a typed one true. The rewarded event also takes its level and mode
// from SetUserLevel, and leaves out the empty item id.
TEST_F(Posting, PlainAndTypedParametersSpellBooleansApart) {
  StartService();
  const std::vector<LogParameter> flag = {{"on", true}};
  FireBaseController::LogEvent("plain", flag);
  FireBaseController::SetUserLevel(7, "endless");
  TavirLogCreator::CreateDefaultLogRewarded("at", "coin", "", flag).Post();
  EXPECT_THAT(
      Sent(),
      testing::IsSupersetOf(
          {"plain on=True",
           "video_rewarded level=7 mode=endless placement=at item_type=coin location? screen? on=true"}));
}

TEST_F(Posting, RevenueAlwaysReachesAttributionAndTheLifetimeValue) {
  const auto earn = [] {
    TavirAnalyticTracker::LogRevenue(AdsPlatform::applovinmax, "", 0.25, "exact", AdTypeLog::rewarded,
                                     std::nullopt, "at", "USD");
  };
  earn();
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(
      Attributed(),
      Lines{
          "applovinmax 4 0.25 USD af_quantity=1 ad_type=rewarded ad_unit=rewarded placement=at segment=at"});

  Restart();
  earn();
  const std::string nine =
      " valuemicros~250000 value~0.25 currency=USD precision=exact ad_format=rewarded fb_instance_id? "
      "ad_placement=at ad_source=applovinmax ad_platform=applovinmax";
  // The value is 0.25 + 0.25, so the revenue earned before the service started was counted and
  // kept. In micros 0.25 is 250000.
  EXPECT_EQ(Sent(), (Lines{"paid_ad_impression" + nine, "ad_impression" + nine, "property vq_ltv_iaa=0.5"}));
}

// What follows the last dot is searched for known keys, so "vungle.Adapter" is judged by
// "Adapter", which holds none, and the platform's own name is used. The longer GoogleAdManager
// must be tried before Google, as it contains it.
TEST_F(Posting, TheFirstKeyInTheLastPieceNamesTheAdSource) {
  const std::pair<const char*, const char*> cases[] = {{"x.GoogleAdManagerAdapter", "googleadmanager"},
                                                       {"MaxAdMob", "admob"},
                                                       {"Google", "admob"},
                                                       {"vungle.Adapter", "ironsource"},
                                                       {"", "ironsource"}};
  for (const auto& [name, source] : cases)
    EXPECT_EQ(TavirTrackingHelper::GetNetworkName(name, AdsPlatform::ironsource), source) << name;
}

TEST_F(Posting, AStoredMapComesBackUnlessItIsDamaged) {
  auto map = IntegerSerializableDictionary2::Load("map");
  map.Set(4, 1);
  map.Set(9, 2);
  map.Set(4, 3);
  map.Save();
  // Setting key 4 again replaces its value and keeps its place. Keys and items are parallel lists,
  // matched by position.
  EXPECT_EQ(Prefs().GetString("map"), R"({"keys":[4,9],"items":[3,2]})");
  EXPECT_EQ(IntegerSerializableDictionary2::Load("map")[9], 2);

  for (const char* damaged : {"{", R"({"keys":[4,9],"items":[3]})", R"({"keys":["a"]})"}) {
    Prefs().SetString("map", damaged);
    // A maximum of -1 means an empty map: damaged text, lists of unequal length and a key that is
    // no number each discard the whole map, not just the bad pair.
    EXPECT_EQ(IntegerSerializableDictionary2::Load("map").Max(), -1) << damaged;
  }
}

}  // namespace
}  // namespace hexpour
