/*
 * Funnels the logging overloads into one exit, the overload that takes a vector of Parameter.
 * Typed values pass through Send, which prepares them and calls that overload, where availability
 * is checked before the client is reached. Some overloads also check earlier, which changes the
 * complaint's text or silences it. Crash reports go straight to their own client without this
 * check, and revenue is handed to the tracker with the placement looked up here.
 */
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/analytics_controller.h"

namespace hexpour {
namespace {

// `gap` stands between the complaint and the time.
bool AvailableOrComplain(std::string_view gap = "") {
  // A false result means the error is already on the console, so callers just return.
  if (FireBaseController::DependencyStatusAvailable()) return true;
  LogError("Firebase Not ready to log event{}{}", gap, static_cast<float>(Time().Now()));
  return false;
}

void Send(const WireName& eventName, const std::vector<LogParameter>& parameters) {
  // Makes no check of its own; the overload called here drops the event if the service is
  // unavailable.
  FireBaseController::LogEvent(eventName, Prepared(parameters));
}

// App-open ads share the interstitial placement, and a banner is its own placement. Any other
// type, such as mrec, gets an empty one.
std::string PlacementOf(const std::string& adType) {
  if (adType == "interstitial" || adType == "app_open") return TavirAnalyticTracker::InterstitialLogName();
  if (adType == "rewarded") return TavirAnalyticTracker::RewardedLogPlacement();
  return adType == "banner" ? adType : "";
}

}  // namespace

void FireBaseController::LogEvent(const WireName& eventName) {
  // Checking here as well stops a dropped event before the final check, so it complains once, with
  // a space before the time.
  if (AvailableOrComplain(" ")) LogEventName(eventName.text);
}

void FireBaseController::LogEventName(const std::string& eventName) { Send(eventName, {}); }

void FireBaseController::LogEvent(const WireName& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
  if (AvailableOrComplain(" ")) Send(eventName, {{paramName, paramValue}});
}

void FireBaseController::LogEvent(const WireName& eventName, const std::string& paramName, int paramValue) {
  // Relies on the check at the exit, whose complaint has no gap: the time follows the word event
  // directly.
  Send(eventName, {{paramName, paramValue}});
}

void FireBaseController::LogEvent(const WireName& eventName, const std::string& paramName, float paramValue) {
  Send(eventName, {{paramName, paramValue}});
}

void FireBaseController::LogEvent(const WireName& eventName, const Parameter& parameter) {
  // The one-element vector holds a Parameter, which selects the overload at the exit and not the
  // LogParameter one.
  LogEvent(eventName, std::vector{parameter});
}

void FireBaseController::LogEvent(const WireName& eventName, const LogParameter& logParameter) {
  // Tests the status without complaining. The later check then passes, so this overload stays
  // silent when it drops an event.
  if (DependencyStatusAvailable()) LogEvent(eventName, logParameter.Param());
}

void FireBaseController::LogEvent(const WireName& eventName, const std::vector<LogParameter>& parameters) {
  Send(eventName, parameters);
}

void FireBaseController::LogEvent(const WireName& eventName, const std::vector<Parameter>& parameters) {
  // The only place in this class where events reach the client; a new overload should end here to
  // keep the check.
  if (AvailableOrComplain()) App().LogEvent(eventName.text, parameters);
}

void FireBaseController::SetUserProperty(const WireName& property, const std::string& value) {
  if (AvailableOrComplain()) App().SetUserProperty(property.text, value);
}

void FireBaseController::SetUserLevel(int level, const std::string& mode) {
  // Level and mode are stored before the property is sent, so both are kept when the service is
  // unavailable. Only the level is sent as a user property.
  SetUserPropertyLevel(level);
  SetUserPropertyMode(mode);
  SetUserProperty(UserPropertyName::level, std::to_string(level));
}

void FireBaseController::SetScreenView(const std::string& screenName, const std::string& screenClass) {
  Send(EventNameEnum::screen_view, {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void FireBaseController::EventEarnVirtualCurrency(const std::string& currency, int amount,
                                                  const std::string& placement) {
  // The amount travels as value: earning 50 coins sends value 50 with the currency's name beside
  // it. Spending uses the same keys and adds item_name.
  Send(EventNameEnum::earn_virtual_currency,
       {{"value", amount}, {"virtual_currency_name", currency}, {"placement", placement}});
}

void FireBaseController::EventSpendVirtualCurrency(const std::string& itemName, int amount,
                                                   const std::string& currency,
                                                   const std::string& placement) {
  Send(EventNameEnum::spend_virtual_currency, {{"item_name", itemName},
                                               {"value", amount},
                                               {"virtual_currency_name", currency},
                                               {"placement", placement}});
}

void FireBaseController::EventLevelUp(const std::string& character, int level) {
  Send(EventNameEnum::level_up, {{"character", character}, {"level", level}});
}

void FireBaseController::LogCrash(const std::string& message) { Clients().crashLog->Log(message); }
void FireBaseController::LogCrashException(const std::exception& e) { Clients().crashLog->LogException(e); }

void FireBaseController::LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork,
                                            double revenue, const std::string& precision,
                                            const std::string& adType,
                                            const std::string& currencyCode) const {
  // The first of two gates: the tracker also requires its ready flag, and returns silently while
  // that is unset.
  if (!AvailableOrComplain()) return;
  // The instance id may still be empty here, as it is fetched by a routine that runs alongside.
  TavirAnalyticTracker::LogFirebaseRevenue(platform, adNetwork, revenue, precision, adType, instanceId_,
                                           PlacementOf(adType), currencyCode);
}

std::vector<LogParameter> FireBaseController::GetAdmobParameter(int step, std::vector<LogParameter> input,
                                                                AdTypeLog adType) const {
  // Without a custom script the parameters come back unchanged; with one, they are moved into it
  // and its result replaces them.
  if (!customTrackingScript) return input;
  return customTrackingScript->GetAdmobLog(step, std::move(input), adType);
}

}  // namespace hexpour
