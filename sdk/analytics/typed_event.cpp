/*
 * Turns an event object into calls on the analytics service, with an optional copy for attribution
 * and echoes for the consoles. Post picks the path when it is called: Send if the service is
 * ready, else a clone goes to the queue in TavirTrackingHelper. The event classes build their
 * parameters as a chain, in which a BaseLogs puts its own fields after those of its base class.
 * The console signal and the level counts are shared through PerRun.
 */
#include "sdk/analytics/typed_event.h"

#include "engine/run.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/dictionaries.h"
#include "sdk/analytics/joined.h"
#include "sdk/analytics/tracking_helper.h"
#include "sdk/kernel/logging/ui_debug_log.h"

namespace hexpour {
namespace {

struct TypedEventState {
  Signal<const std::string&> onScreenLines;
  IntegerSerializableDictionary2 levelStarts = IntegerSerializableDictionary2::Load("dict_log_level");
};

}  // namespace

// The echo calls GetParameters again after sending or queueing. A CustomTavirLog that was sent
// therefore echoes the connection type and extras too, while a queued one echoes just its own
// list.
void BaseTavirAnalyticLog::Post(bool logAf, int debugLog) {
  if (TavirAnalyticTracker::FirebaseReady()) {
    Send(logAf);
  } else {
    Enqueue(logAf);
  }
  if (debugLog <= 0) return;

  const std::string text =
      "Log: " + EventName() + "\n" + Joined(GetParameters(), "\n", &Tavir::LogParameter::GetDisplay);
  LogInfo("Tavir {}", text);
  if (debugLog <= 2) UIDebugLog::LogError(text, debugLog == 2, LogType::Service);
}

void BaseTavirAnalyticLog::Send(bool logAf) {
  // This comes before GetParameters, so a field that BeforeSend changes goes out with its new
  // value.
  BeforeSend();
  EventParameters list = GetParameters();
  list.emplace_back("network_connect_type", NameOf(GetConnectionType()));
  list.insert(list.end(), _extra.begin(), _extra.end());

  Clients().analytics->LogEvent(EventName(), Prepared(list));
  if (logAf) LogAf(list);
  OnScreenLog(EventName(), list);
  AfterSend(list);
}

// The copy keeps the event as it is now, extras included, so later changes to the caller's object
// don't reach the queue. BeforeSend is not run here, which keeps an event from being counted
// before it is sent.
void BaseTavirAnalyticLog::Enqueue(bool logAf) const {
  OnScreenLog("firebase_not_ready",
              {{"message", "Firebase not ready : TavirAnalyticTracker.FirebaseReady, push to queued"}});
  auto copy = Clone();
  copy->postAf_ = logAf;
  copy->queuedCopy_ = true;
  TavirTrackingHelper::Enqueue(std::move(copy));
}

void BaseTavirAnalyticLog::LogAf(const EventParameters& list) const {
  Clients().attribution->SendEvent(EventName(), ValuesByKey(list, &Tavir::LogParameter::GetValueAsString));
}

BaseTavirAnalyticLog& BaseTavirAnalyticLog::SetExtraParameter(EventParameters extra) {
  _extra = std::move(extra);
  return *this;
}

network_connect_type BaseTavirAnalyticLog::GetConnectionType() {
  // Reachability is tested first, because the second test can only tell carrier data from the
  // rest. A wired connection therefore counts as wifi.
  if (!IsInternetConnection()) return network_connect_type::none;
  return Device().IsOnCarrierData() ? network_connect_type::mobile : network_connect_type::wifi;
}

bool BaseTavirAnalyticLog::IsInternetConnection() { return Device().IsNetworkReachable(); }

void BaseTavirAnalyticLog::OnScreenLog(const std::string& eventName, const EventParameters& list) {
  // Saves building the text when no console listens.
  if (OnScreenLines().IsEmpty()) return;
  OnScreenLines().Raise("LogEvent: " + eventName + "\t " +
                        Joined(list, "-", &Tavir::LogParameter::GetDisplayMinify));
}

Signal<const std::string&>& BaseTavirAnalyticLog::OnScreenLines() {
  return PerRun<TypedEventState>().onScreenLines;
}

// kNotSet is negative, so an unset field is left out while 0 is sent. Level 12 without a phase
// gives just level "12", as text; a phase goes out as a number.
EventParameters TavirLogBasic::BaseLogs() const {
  const int shown = ParameterLevelValue();
  return When(shown >= 0, {ParameterEnum::level, std::to_string(shown)}) +
         When(phase >= 0, {ParameterEnum::phase, phase});
}

EventParameters TavirLogBasicMode::BaseLogs() const {
  return TavirLogBasic::BaseLogs() + IfAny(ParameterEnum::mode, mode);
}

EventParameters TavirLogLevelStartEndBase::BaseLogs() const {
  return TavirLogBasicMode::BaseLogs() + IfAny(ParameterEnum::continue_with, continue_with) +
         When(continue_times > 0, {ParameterEnum::continue_times, continue_times}) +
         IfAny(ParameterEnum::map_id, map_id);
}

std::string TavirLogLevelStartEndBase::SetUserPropertyLevel() {
  // The change stays in the event: a BaseLogs call after this one sends phase 1, where an unset
  // phase would have been left out.
  phase = std::max(phase, 1);
  return phase == 1 ? std::to_string(level) : fmt::format("{}.{}", level, phase);
}

IntegerSerializableDictionary2& TavirLogLevelStartEndBase::logDict() {
  return PerRun<TypedEventState>().levelStarts;
}

// Goes out at once, without asking whether the analytics service is ready. A parameter without a
// value shows as its key and a bare colon.
void BaseTavirAnalyticLogAppflyer::Post() const {
  const EventValues values = GetParameters();
  Clients().attribution->SendEvent(EventName(), values);

  const std::string text =
      Joined(values, "-", [](const auto& entry) { return entry.first + ":" + entry.second.value_or(""); });
  BaseTavirAnalyticLog::OnScreenLines().Raise("LogEvent:" + EventName() + "\t " + text);
  UIDebugLog::Log(EventName(), false, LogType::Service);
  UIDebugLog::Log(text, false, LogType::Service);
}

}  // namespace hexpour
