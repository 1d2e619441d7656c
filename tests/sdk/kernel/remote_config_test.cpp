/*
 * Serves configurations from a local server and checks which value the game reads before the
 * fetch, after it and in the next run. A value comes from the latest activated answer, else from
 * what an earlier run kept, else from the defaults. Boot starts a run whose fetch is still open,
 * and Settle lets it finish, so a check between the two sees the older values. The recorders and
 * the device log show what was reported on the way.
 */
#include "engine/device/preferences.h"
#include "sdk/kernel/remote/base_remote_database.h"
#include "sdk/kernel/remote/player_pref_remote.h"
#include "sdk/kernel/remote/remote_config_range.h"
#include "tests/sdk/kernel/remote_fixture.h"

namespace hexpour {
namespace {

using namespace testing;
using namespace RemoteConfigHelper;
using enum RemoteConfigKey;
using RemoteConfig = RemoteTest;

// Its defaults differ from each other and from the served value, so the last test can tell an
// overridden field from an untouched one.
struct Prices : ConfigurationAsset {
  int hammer = 10, glove = 20;
  HEXPOUR_RECORD(hammer, glove);
};

// The numbers are not contiguous: 25 belongs to no key and gives an empty name instead of that of
// a neighbour.
TEST(RemoteConfigKeys, KeepTheirNamesAcrossTheGapsInTheirNumbers) {
  for (const auto& [number, name] : {std::pair{0, "start_level_show_interstitial"},
                                     {24, "admob_open_ad_id"},
                                     {25, ""},
                                     {36, "ironSource_banner_id"},
                                     {150, "by_level_condition_interstitial_time_gap"},
                                     {324, "remote_level_data"}}) {
    EXPECT_EQ(NameOf(static_cast<RemoteConfigKey>(number)), name);
  }
}

TEST_F(RemoteConfig, IsFetchedActivatedAndMirroredForTheNextRun) {
  ServeConfig(R"({"start_level_show_interstitial": 3, "gdpr_force": "true", "mediation_platform": "max",
                  "delay_after_ads_to_action": 2, "log_paid_ad_array": "2,5", "time_ad_break": "soon", "extra": 1.5})");
  // Reads one value of each type, so the same four can be compared before the fetch, after it and
  // in later runs.
  const auto read = [] {
    return std::tuple(GetValueInt(start_level_show_interstitial), GetValueBoolean(gdpr_force),
                      GetValueString(mediation_platform), GetValueDouble("delay_after_ads_to_action"));
  };
  Boot();
  // The fetch is still open here, so these are the defaults. The next line shows that the caller's
  // own fallback counts for a key without one.
  EXPECT_THAT(read(), FieldsAre(6, false, "", 0.5));
  EXPECT_EQ(GetValueInt(difficulty, 42), 42);
  Settle();
  EXPECT_THAT(read(), FieldsAre(3, true, "max", 2));
  EXPECT_EQ(GetValueDouble("extra"), 1.5);
  // The answer gave "soon", which can't be read as a number, so the default of 180 stays in force
  // while the other values of the same answer are taken.
  EXPECT_EQ(RemoteConfigController::GetValue("time_ad_break").LongValue(), 180) << "a text is no number";
  EXPECT_THAT(remote->setting().LogPaidAd().Value(), ElementsAre(2, 5));
  EXPECT_THAT(Sent(), IsSupersetOf({"property system_memory=4", "property device_segment=mid_range_low"}));

  Boot();
  // Nothing has been fetched yet in this run: the values come from the mirror that the last run
  // wrote.
  EXPECT_THAT(read(), FieldsAre(3, true, "max", 2));
  EXPECT_THAT(remote->setting().LogPaidAd().Value(), ElementsAre(2, 5));
  Settle();
  // The memory was reported in the first run and has not changed, so it is not sent again.
  EXPECT_THAT(Sent(), Not(Contains(StartsWith("property system_memory"))));

  device.reachable = false;
  Boot();
  Settle();
  EXPECT_EQ(RemoteConfigController::FetchStatus(), ConfigFetchStatus::FetchedFail);
  EXPECT_THAT(read(), FieldsAre(3, true, "max", 2));
  EXPECT_EQ(GetValueDouble("extra"), 1.5) << "the client keeps what it activated";
}

TEST_F(RemoteConfig, ABadAnswerLeavesTheDefaultsInForce) {
  // A well-formed answer with a value other than the default of 6. Were one of the answers below
  // accepted in spite of its fault, the key would read 1.
  const std::string good = R"({"start_level_show_interstitial": 1})";
  const std::pair<const char*, std::string> answers[] = {
      {"an error", LoopbackServer::Answer(good, 500)},
      {"not HTTP", good},
      {"rubbish", LoopbackServer::Answer("<html>\xff")},
      {"no object", LoopbackServer::Answer("[" + good + "]")},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + good},
      {"huge", "HTTP/1.1 200 OK\r\n\r\n" + good + std::string(WebRemoteConfig::kMaxBytes, ' ')},
      {"a file",
       "HTTP/1.1 302 -\r\nLocation: file://" + assets.folderBehind + "/remote_defaults.json\r\n\r\n"},
  };
  for (const auto& [what, answer] : answers) {
    SCOPED_TRACE(what);
    server.Serve("/config", answer);
    Boot();
    Settle(2);
    EXPECT_EQ(RemoteConfigController::FetchStatus(), ConfigFetchStatus::FetchedFail);
    EXPECT_FALSE(FireBaseController::FireBaseRemoteReady());
    EXPECT_EQ(GetValueInt(start_level_show_interstitial), 6);
    // The launch is reported even when the fetch fails, so attribution doesn't depend on the
    // server.
    EXPECT_THAT(Attributed(), Contains("LaunchApp"));
  }
}

TEST_F(RemoteConfig, AServerThatHangsHoldsUpNoFrame) {
  Boot();
  // The request travels in real time, not game time, so frames run until the server has seen it or
  // the fetch has failed. Waiting a fixed number of frames would depend on the speed of the
  // machine.
  while (server.Hits("/config") == 0 &&
         RemoteConfigController::FetchStatus() != ConfigFetchStatus::FetchedFail)
    Frames();
  // Twenty seconds of game time pass while the server gives no answer. The kernel must be ready by
  // then all the same.
  Wait(20);
  EXPECT_EQ(RemoteConfigController::FetchStatus(), ConfigFetchStatus::Fetching);
  EXPECT_TRUE(Kernel::IsReady());

  // Shortens the limit on the request before the next boot, so that the hanging fetch ends in a
  // failure and the default of 1800 applies.
  timeout = std::chrono::milliseconds(100);
  Boot();
  Settle(2);
  EXPECT_EQ(RemoteConfigController::FetchStatus(), ConfigFetchStatus::FetchedFail);
  EXPECT_EQ(GetValueInt(seconds_to_dispose_ads), 1800);
}

TEST_F(RemoteConfig, APauseFetchesAgainOnceInFiveMinutes) {
  ServeConfig(R"({"gap": 1.0005})");
  Boot();
  Settle(2);
  const PlayerPrefRemoteFloat gap("gap", 1);
  // 1.0005 was fetched, but a difference this small from the current 1 is not taken over. The
  // later 1.002 is far enough away.
  EXPECT_EQ(gap.Value(), 1);
  ServeConfig(R"({"gap": 1.002})");
  // Seconds to pass, then the total of requests after the pause. The second fetch comes at about
  // 300 seconds. At 500 only 200 have passed since then, so none is made, and at 600 the third
  // follows.
  for (const auto& [seconds, hits] : {std::pair{295, 1}, {5, 2}, {200, 2}, {100, 3}}) {
    Time().PassRealTime(seconds);
    run->SetPaused(true);
    run->SetPaused(false);
    Settle(0.1);
    EXPECT_EQ(server.Hits("/config"), hits) << Time().RealNow();
  }
  EXPECT_EQ(gap.Value(), 1.002f);
}

TEST_F(RemoteConfig, LevelTablesAreWalkedInOrderAndFailAlone) {
  const auto table = [](const char* entries) { return fmt::format(R"({{"data": [{}]}})", entries); };
  Json config;
  // The keys are out of order on purpose. Entries are walked as listed until one has a key above
  // the level, and the last one passed counts. Level 15 takes 30 and stops at key 20, so it never
  // sees key 10. Level 20 passes all three and ends on 60.
  config.Set("by_level_condition_interstitial_time_gap",
             table(R"({"key": 5, "value": 30}, {"key": 20, "value": 90}, {"key": 10, "value": 60})"));
  // One bad key spoils this whole table, so even its good first entry isn't used. The other tables
  // still work.
  config.Set("by_level_condition_max_banner_id", table(R"({"key": 0, "value": "a"}, {"key": "x"})"));
  config.Set("by_level_condition_max_open_id", table(R"({"key": 3, "value": "b"})"));
  config.Set("by_level_condition_admob_open_id", table(R"({"key": 0, "value": "unlisted"})"));
  ServeConfig(config.Dump());
  Boot();
  Settle(2);
  for (const auto& [level, gap] : {std::pair{4, -1}, {5, 30}, {15, 30}, {20, 60}}) {
    EXPECT_EQ(remote->GetValueByLevel(by_level_condition_interstitial_time_gap, level, -1), gap) << level;
  }
  // No level has been set yet, so the entry for level 3 does not apply. Setting the level changes
  // the answer without another fetch.
  EXPECT_EQ(remote->GetValueByLevel(by_level_condition_max_open_id, "none"), "none");
  FireBaseController::SetUserPropertyLevel(3);
  EXPECT_EQ(remote->GetValueByLevel(by_level_condition_max_open_id, "none"), "b");
  EXPECT_EQ(remote->GetValueByLevel(by_level_condition_max_banner_id, "none"), "none");
  // The table is well formed and covers level 0, but this key is not among those read as level
  // tables, so the caller's fallback is returned.
  EXPECT_EQ(remote->GetValueByLevel(by_level_condition_admob_open_id, "none"), "none");
  EXPECT_THAT(device.log, Contains(StartsWith("by_level_condition_max_banner_id:{")));
}

TEST_F(RemoteConfig, NumbersOutOfTheirSpanAreTakenAsItsNearerEndAndSaidSoOnce) {
  Json config;
  config.Set("start_level_show_interstitial", -3);
  // Levels go on past the last file, and a gate this high means never.
  config.Set("start_level_show_ad_break", 100000);
  config.Set("interstitial_time_gap", -5);
  // Larger than a 32-bit integer can hold. It is taken as INT32_MAX by both the integer and the
  // double getter, so the two agree.
  config.Set("time_ad_break", 1e12);
  config.Set("check_internet_time_gap", 600);
  config.Set("delay_after_ads_to_action", 2.5);
  config.Set("by_level_condition_interstitial_time_gap", R"({"data": [{"key": 0, "value": -7}]})");
  ServeConfig(config.Dump());
  Boot();
  // A mirror of an earlier run, kept before the spans were.
  Prefs().SetFloat("delay_after_in_load_before_ads", 100000);
  const PlayerPrefRemoteFloat delay{"delay_after_in_load_before_ads", 1};
  // The span applies to a value kept in storage as well as to a fetched one: 100000 becomes 3
  // before any answer has come.
  EXPECT_EQ(delay.Value(), 3);
  Settle(2);
  // Reads everything twice so that the checks on the log below can show that a repeated read adds
  // no second message.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(GetValueInt(start_level_show_interstitial), 0);
    EXPECT_EQ(GetValueInt("start_level_show_ad_break"), 100000);
    EXPECT_EQ(GetValueInt(interstitial_time_gap), 0);
    EXPECT_EQ(GetValueInt("time_ad_break"), INT32_MAX);
    EXPECT_EQ(GetValueDouble("time_ad_break"), INT32_MAX);
    EXPECT_EQ(GetValueInt(check_internet_time_gap), 600);
    EXPECT_EQ(GetValueDouble("delay_after_ads_to_action"), 2.5);
    EXPECT_EQ(remote->GetValueByLevel(by_level_condition_interstitial_time_gap, 3, -1), 0);
  }
  EXPECT_THAT(device.log,
              IsSupersetOf({
                  HasSubstr("start_level_show_interstitial = -3 is out of range, and is taken as 0"),
                  HasSubstr("interstitial_time_gap = -5 is out of range, and is taken as 0"),
                  HasSubstr("time_ad_break = 1000000000000 is out of range, and is taken as 2147483647"),
                  HasSubstr("delay_after_in_load_before_ads = 100000 is out of range, and is taken as 3"),
                  HasSubstr("by_level_condition_interstitial_time_gap = -7 is out of range"),
              }));
  for (const char* key : {"start_level_show_interstitial =", "time_ad_break ="}) {
    EXPECT_THAT(device.log, Contains(HasSubstr(key)).Times(1));
  }
  // Values within their span leave no message, even the unusually high level gate.
  for (const char* key : {"check_internet_time_gap =", "start_level_show_ad_break ="}) {
    EXPECT_THAT(device.log, Not(Contains(HasSubstr(key))));
  }
}

TEST_F(RemoteConfig, FaultyDefaultsAreSkipped) {
  Boot([this](Kernel&) {
    remote->defaultConfigs.emplace_back(seconds_to_dispose_ads, 5);
    // The list holds a key given twice, one with a null value and a good one last, to show that a
    // faulty entry doesn't stop those after it.
    remote->defaultConfigs2 = {{"twice", 1}, {"twice", 2}, {"no_text", Json()}, {"last", true}};
  });
  ServeConfig("{}");
  Settle(2);
  // The added default replaces the 1800 that is otherwise in force.
  EXPECT_EQ(GetValueInt(seconds_to_dispose_ads), 5);
  // The first of two equal keys wins, and the second is reported once in the log.
  EXPECT_EQ(GetValueInt("twice"), 1);
  EXPECT_TRUE(GetValueBoolean("last"));
  EXPECT_NE(remote->GetDefault("no_text"), nullptr);
  EXPECT_THAT(device.log, Contains(StartsWith("duplicate key")).Times(1));
}

TEST_F(RemoteConfig, OverridesAnAssetUntilTheValueIsWithdrawn) {
  // Every boot gets a new Prices with its own defaults, so an override seen before the fetch can't
  // be left over from the object of the run before.
  const auto withPrices = [](Kernel& kernel) {
    kernel.databases = {std::make_shared<Prices>()};
    kernel.remoteDatabases = {kernel.GetNode().Add<BaseRemoteDatabase<Prices>>()};
  };
  const auto prices = [] { return ToJson(*Kernel::GetDatabase<Prices>()).Dump(); };
  ServeConfig(R"({"game_setting": "{\"glove\": 99}"})");
  Boot(withPrices);
  Settle(2);
  // Fields that the remote text doesn't name keep their values: hammer stays at 10 while glove
  // goes from 20 to 99.
  EXPECT_EQ(prices(), R"({"hammer":10,"glove":99})");

  ServeConfig("{}");
  Boot(withPrices);
  // The override kept from the last run applies until the new answer arrives. That answer no
  // longer has game_setting, so glove returns to 20.
  EXPECT_EQ(prices(), R"({"hammer":10,"glove":99})");
  Settle(2);
  EXPECT_EQ(prices(), R"({"hammer":10,"glove":20})");
}

}  // namespace
}  // namespace hexpour
