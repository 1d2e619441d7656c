#include "engine/device/preferences.h"
#include "platform/services/local_accounts.h"
#include "sdk/analytics/attribution_controller.h"
#include "sdk/analytics/conversion_data.h"
#include "sdk/analytics/social_controller.h"
#include "sdk/analytics/tracking_helper.h"
#include "tests/sdk/analytics/analytics_fixture.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Controllers = AnalyticsTest;

// Adds the service on a node of its own and hands it back unregistered, so that a test can set
// fields such as devKey before Register reads them.
template <class Service>
Service& Added() {
  return Root().AddChild().Add<Service>();
}

TEST_F(Controllers, WithoutTheServicePlainCallsAreDroppedAndTypedEventsWait) {
  // The plain client takes the place of the recorder and reports its dependencies as unavailable,
  // so the service can't become ready however long the test waits.
  Clients().analytics = std::make_unique<AnalyticsClient>();
  StartService();
  CustomTavirLog("typed").Post();
  FireBaseController::LogEvent("plain");
  FireBaseController::SetUserLevel(7, "endless");
  Wait(30);
  EXPECT_THAT(device.log, testing::IsSupersetOf(
                              {"Could not resolve all Fire base dependencies: UnavailableOther",
                               "Firebase Not ready to log event 0", "Firebase Not ready to log event0"}));
  // The level is remembered although the property could not be sent, and the typed event still
  // waits in its queue after 30 seconds.
  EXPECT_EQ(FireBaseController::UserPropertyLevel(), 7);
  EXPECT_EQ(TavirTrackingHelper::NotReadyQueues().size(), 1u);
}

TEST_F(Controllers, OnlyTheFirstRunWaitsForTheFetch) {
  // The flag must be set before ForceInit, which starts the wait. On a first run the wait ends
  // between 3.9 and 4.2 seconds, and on the next run the service is ready at once, without
  // Register.
  const auto wake = []() -> auto& {
    auto& service = Added<FireBaseController>();
    service.waitFirstTime = true;
    service.ForceInit();
    return service;
  };
  auto& service = wake();
  service.Register();
  Wait(3.9);
  EXPECT_FALSE(service.Initialized());
  Wait(0.3);
  EXPECT_TRUE(service.Initialized());

  Relaunch();
  EXPECT_TRUE(wake().Initialized());
}

TEST_F(Controllers, SwitchingNotificationsOffLeavesTheTopicOnce) {
  Clients().messaging = std::make_unique<LocalMessaging>();
  const auto& messaging = static_cast<LocalMessaging&>(*Clients().messaging);
  auto& service = StartService();
  service.EnableNotifications();
  Wait(1);
  EXPECT_TRUE(messaging.IsSubscribed("game"));

  service.DisableNotification();
  Wait(1);
  EXPECT_FALSE(messaging.IsSubscribed("game"));
  EXPECT_THAT(device.log, Contains("FirebaseManager - UnSubscribed To Topic - game").Times(1));
  EXPECT_THAT(device.log, Not(Contains(HasSubstr(Prefs().GetString("local_push_token")))));

  // Listening again brings a token after notifications were switched off. The log is not cleared
  // in between, so two messages mean one more than before.
  Clients().messaging->Listen();
  Wait(1);
  EXPECT_THAT(device.log, Contains("FirebaseManager - UnSubscribed To Topic - game").Times(2))
      << "a token that comes later leaves the topic again";
}

TEST_F(Controllers, AttributionStartsWithItsKeyWholeAndAKeptUserId) {
  auto& service = Added<AppFlyerController>();
  // The key starts and ends with the same letter inside the white space, which shows that trimming
  // takes the spaces and the line break and no part of the key.
  service.devKey = " secrets \n";
  service.Register();
  EXPECT_EQ(Attributed(), Lines{"key secrets"});
  EXPECT_THAT(device.log, Not(Contains(HasSubstr("secrets"))));

  const std::string id = AppFlyerController::CustomerUserId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9]{13}-[A-Za-z0-9]{24}"));
  Relaunch();
  EXPECT_EQ(AppFlyerController::CustomerUserId(), id);
}

TEST_F(Controllers, ConversionIsPostedOnceAndItsPropertiesWheneverTheyChange) {
  // Hands over the conversion data before the analytics service exists, then starts that service
  // and returns what it sent in the next 3.1 seconds. Each call is a new run, so a repeat can be
  // recognised only from storage.
  const auto deliver = [this](const char* text) {
    Relaunch();
    Connect();
    Added<AppFlyerController>().onConversionDataSuccess(text);
    Wait(4);
    StartService();
    Wait(3.1);
    return Sent();
  };
  const char* const kUpdate = "sdk_tracking data=af_conversion_data type=update";
  const char* const kFirst = R"({"clickid":"c","af_c_id":7,"campaign":null,"paid":true})";
  EXPECT_THAT(deliver("[1"), IsEmpty());
  // The null campaign is left out of the event but still becomes a property with the text "null".
  EXPECT_EQ(deliver(kFirst), (Lines{"af_conversion_data af_c_id=7 paid=True clickid=c", kUpdate,
                                    "property campaign=null", "property af_c_id=7"}));
  EXPECT_THAT(deliver(kFirst), IsEmpty());
  // af_c_id is 7 as before and is not set again, while campaign_id is new. The event itself stays
  // a one-time matter even though the data differs.
  EXPECT_EQ(deliver(R"({"af_c_id":7,"campaign_id":"x"})"), (Lines{kUpdate, "property campaign_id=x"}));
}

TEST(ConversionEntries, KeepTheMostTellingThatFit) {
  Json::Object data = {{"http_referrer ", "last"},
                       {"af_sub1", "second"},
                       {"long", std::string(101, 'x')},
                       {"http_referrer", std::string(100, 'x')}};
  // Makes 27 entries, of which 25 are kept. The values of 100 and 101 characters stand on either
  // side of the length limit, and af_sub1 moves from second place to last.
  for (int i = 0; i < 23; ++i) data.emplace_back(std::to_string(i), i);
  const auto entries = ConversionEntries(data);
  ASSERT_EQ(entries.size(), 25u);
  EXPECT_EQ(entries.front().Param.key, "http_referrer");
  EXPECT_EQ(entries.back().log, "af_sub1=second");
}

TEST_F(Controllers, ALoginLastsUntilTheLogoutAndItsTokenIsNeverLogged) {
  std::string token = "unasked";
  std::vector<bool> changes;
  const auto launch = [&]() -> auto& {
    Relaunch();
    Clients().social = std::make_unique<LocalSocial>();
    auto& service = Added<FacebookController>();
    // Both callbacks write the same variable, so the test sees the latest token whichever of them
    // delivered it.
    service.loggedReadyCallback = service.onLoggingCallback = [&](const auto& text) { token = text; };
    service.loggedEvent = [&](bool loggedIn) { changes.push_back(loggedIn); };
    service.Register();
    Frames(2);
    return service;
  };
  auto& first = launch();
  // The initial "unasked" was overwritten with an empty text, so the callback does come without a
  // login.
  EXPECT_EQ(token, "");
  first.LogOut();
  first.LoginWithFacebook();
  Frames(2);
  EXPECT_THAT(device.log, Not(Contains(HasSubstr(token))));

  token.clear();
  // The kept login delivers its token at launch without asking the player, and the logout then
  // ends it for the following run.
  launch().LogOut();
  EXPECT_NE(token, "");
  launch();
  EXPECT_EQ(token, "");
  // Logging out while logged out and starting with a kept login both report no change, so two
  // entries remain from three runs.
  EXPECT_EQ(changes, (std::vector{true, false}));
}

}  // namespace
}  // namespace hexpour
