/*
 * Starts the attribution client, gives the player a lasting id and passes conversion data on to
 * analytics. Register configures and starts the client at once, while work that needs analytics
 * runs in routines that first wait for AnalyticsSettled. Incoming conversion data is parsed,
 * logged as an event once per installation, and then compared with the last stored properties so
 * that only a change is sent. Preferences hold the user id, the logged flag and those last
 * properties between launches.
 */
#include "sdk/analytics/attribution_controller.h"

#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "engine/run.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/joined.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

constexpr char kUserIdKey[] = "CustomerUserId";
constexpr char kConversionLoggedKey[] = "ConversionLogged";
constexpr char kLastPropertiesKey[] = "last_conversation_set_user_property";

constexpr float kInitializeDelay = 2;
constexpr float kDelayAfterAnalytics = 3;
constexpr AttributionConsent kConsent = {
    .subjectToGdpr = true, .dataUsage = true, .adsPersonalisation = true};

// Shared by the ids made in a run, so the generator is seeded once and not again for each id.
struct IdGenerator {
  Random rand{Device().NewSeed()};
};

AttributionClient& Attribution() { return *Clients().attribution; }

void KitLog(const std::string& line) { UIDebugLog::Log(line, false, LogType::Service); }

Routine AnalyticsSettled() {
  // Has no time limit: if analytics never becomes ready, the routines that await this never get
  // past it. Otherwise they go on 3 seconds after the flag is set.
  co_await Until(TavirAnalyticTracker::FirebaseReady);
  co_await Seconds(kDelayAfterAnalytics);
}

}  // namespace

std::string UserIdMaker::generateNorvikUserID() {
  // The id is the clock's raw tick count, a dash, and AUTO_ID_LENGTH characters drawn from the
  // alphabet. The remainder keeps each index inside the alphabet.
  std::string id = fmt::format("{}-", Device().UtcNow().time_since_epoch().count());
  Random& rand = PerRun<IdGenerator>().rand;
  for (int i = 0; i < AUTO_ID_LENGTH; ++i) id += AUTO_ID_ALPHABET[rand.Next() % AUTO_ID_ALPHABET.size()];
  return id;
}

std::string AppFlyerController::CustomerUserId() {
  // Created on first use and stored, so later calls and launches return the same id unless
  // SetCustomerUserId replaces it.
  if (!Prefs().HasKey(kUserIdKey)) SetCustomerUserId(Util::generateNorvikUserID());
  return Prefs().GetString(kUserIdKey);
}

void AppFlyerController::SetCustomerUserId(const std::string& id) { Prefs().SetString(kUserIdKey, id); }

bool AppFlyerController::ConversionLogged() { return Prefs().GetInt(kConversionLoggedKey) == 1; }

void AppFlyerController::Register() {
  AttributionClient& client = Attribution();
  // The id, the debug setting and the four handlers are in place before Init and Start, so that a
  // reply to the start finds its handler. Consent is likewise given before Start.
  client.SetCustomerUserId(CustomerUserId());
  client.SetDebug(isDebug);
  client.conversionData.Subscribe(*this, [this](const auto& text) { onConversionDataSuccess(text); });
  client.conversionDataFailed.Subscribe(*this, [this](const auto& text) { onConversionDataFail(text); });
  client.appOpened.Subscribe(*this, [this](const auto& text) { onAppOpenAttribution(text); });
  client.appOpenFailed.Subscribe(*this, [this](const auto& text) { onAppOpenAttributionFailure(text); });
  client.Init(VarnelSerializationExtensions::RemoveWhiteSpace(devKey),
              VarnelSerializationExtensions::RemoveWhiteSpace(appID_GP));
  client.SetConsent(kConsent);
  client.Start();
  client.StartAdRevenue();

  After(kInitializeDelay, [this] { Initialize(); });
  // Runs apart from the delayed Initialize, since the wait for analytics may be much longer than 2
  // seconds.
  StartRoutine(ShareUserId());
}

void AppFlyerController::ReloadGdprConsent() {
  Attribution().Stop();
  Attribution().SetConsent(kConsent);
  Attribution().Start();
}

Routine AppFlyerController::ShareUserId() {
  co_await AnalyticsSettled();
  Clients().analytics->SetUserId(CustomerUserId());
  Clients().crashLog->SetUserId(CustomerUserId());
}

void AppFlyerController::SendEvent(const WireName& eventName, const EventValues& eventValues) {
  Attribution().SendEvent(eventName.text, eventValues);
}

void AppFlyerController::onConversionDataSuccess(const std::string& conversionData) {
  Attribution().Log("didReceiveConversionData", conversionData);
  LogInfo("varnel first conversionData: {}", conversionData);
  StartRoutine(ReportConversion(conversionData));
}

void AppFlyerController::onConversionDataFail(const std::string& error) {
  Attribution().Log("didReceiveConversionDataWithError", error);
}

void AppFlyerController::onAppOpenAttribution(const std::string& attributionData) {
  Attribution().Log("onAppOpenAttribution", attributionData);
}

void AppFlyerController::onAppOpenAttributionFailure(const std::string& error) {
  Attribution().Log("onAppOpenAttributionFailure", error);
}

// Takes the text by value because the routine suspends at once, and the caller's reference may be
// gone when it resumes.
Routine AppFlyerController::ReportConversion(std::string text) {
  co_await AnalyticsSettled();
  LogInfo("varnel: ConversionDataSuccess{}", text);
  const Json data = ParseOrNull(text);
  // Text that doesn't parse to an object ends here, leaving the logged flag and the stored
  // properties untouched.
  if (!data.IsObject()) {
    LogError("{} obj2 == null", GetNode().Name());
    co_return;
  }

  const std::vector<ConversionEntry> entries = ConversionEntries(data.AsObject());
  LogInfo("varnel: {}", Joined(entries, ",", &ConversionEntry::log));
  // Limits the event to one per installation. The user properties below are still compared each
  // time data arrives.
  if (!ConversionLogged()) {
    std::vector<hexpour::Parameter> parameters;
    for (const ConversionEntry& entry : entries) parameters.push_back(entry.Param);
    Clients().analytics->LogEvent("af_conversion_data", parameters);
    Prefs().SetInt(kConversionLoggedKey, 1);
  }
  UpdateUserProperties(data);
}

void AppFlyerController::UpdateUserProperties(const Json& data) const {
  const std::string stored = Prefs().GetString(kLastPropertiesKey);
  // Parsed and rendered again so that both sides of the comparison have the GetString form; the
  // stored text is JSON and would not match directly.
  const std::string last = DictStringString2::Parse(stored).GetString();
  const DictStringString2 properties = ConversionProperties(data, _updateProperty);
  KitLog("varnel setDict " + properties.GetString());
  if (!stored.empty()) KitLog("varnel last = " + last);
  // An empty set counts as no change, so data without usable properties can't overwrite the stored
  // ones.
  if (properties.Count() == 0 || properties.GetString() == last) {
    KitLog("varnel no conversation data changed");
    return;
  }

  KitLog("varnel ConversionDataSuccess set user property");
  Clients().analytics->LogEvent("sdk_tracking", {{"data", "af_conversion_data"}, {"type", "update"}});
  // Stored as the basis for the next comparison: if the same data arrives at the next launch, the
  // method returns above and sends nothing.
  Prefs().SetString(kLastPropertiesKey, ToJson(properties).Dump());
  // Only keys in the new data are set. A property sent earlier but missing now is not cleared
  // here.
  for (const std::string& key : properties.keys)
    Clients().analytics->SetUserProperty(key, properties.Get(key));
}

}  // namespace hexpour
