/*
 * Gives the kit's own events their behaviour: what each does just before it is sent, and which
 * parameters it carries. BeforeSend updates user properties, preferences, start counts and the
 * state of the run; GetParameters adds the event's own values to BaseLogs and reads some of what
 * BeforeSend left, so BeforeSend has to run first. Interstitials and level starts are also handed
 * to TavirLogRecursive after their normal post. TavirLogCreator builds events already filled with
 * the current level and mode.
 */
#include "sdk/analytics/kit_events.h"

#include "engine/device/preferences.h"
#include "engine/run.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/analytics/dictionaries.h"
#include "sdk/analytics/milestones.h"
#include "sdk/kernel/core/kernel.h"

namespace hexpour {
namespace {

using Key = ParameterEnum;

// TavirLogScreenView writes these two preferences and TavirLogLastScreenView reads them, so both
// must use the same keys.
constexpr char kLastScreen[] = "last_screen";
constexpr char kLastScreenClass[] = "last_screen_class";
constexpr char kRewardedCount[] = "TAVIR_RWD_COUNT";

// The levels whose first start reports the lifetime value.
constexpr int LevelLog[] = {4, 6, 10, 15, 20, 30, 40, 50};

// Kept for the run rather than in preferences, so a new run starts from zero.
struct LatestAttempt {
  int boostersUsed = 0;
};

EventParameters Screen(const std::string& name, const std::string& screenClass) {
  return EventParameters{{Key::screen_name, name}} + IfAny(Key::screen_class, screenClass);
}

// Works for events that have both a location and a screen member.
EventParameters Place(const auto& event) {
  return {{Key::location, event.location}, {Key::screen, event.screen}};
}

EventParameters Currency(const auto& event) {
  return {{Key::virtual_currency_name, event.virtual_currency_name},
          {Key::virtual_currency_type, event.virtual_currency_type},
          {Key::value, event.value}};
}

// True once in an installation for each listed level.
bool ClaimLifetimeValueReport(int level) {
  const std::string flag = fmt::format("log_iaa_iap_level_{}", level);
  // A level that is not listed is refused before the preferences are read. Level 10 passes once
  // and sets "log_iaa_iap_level_10"; later calls find the flag and return false. Asking uses up
  // the claim, so callers must keep the answer.
  if (std::ranges::count(LevelLog, level) == 0 || Prefs().GetInt(flag) != 0) return false;
  Prefs().SetInt(flag, 1);
  return true;
}

template <class Event>
Event AtCurrentLevel(std::string placement) {
  // Level and mode are taken when the event is made, not when it is sent.
  const auto& retriever = Kernel::ParameterValueRetriever();
  Event event;
  event.placement = std::move(placement);
  event.level = retriever->LevelDisplay();
  event.mode = retriever->Mode();
  return event;
}

}  // namespace

void TavirLogShowInterstitial::Post(bool logAf, int debugLog) {
  TavirLogBasicMode::Post(logAf, debugLog);
  // A queued copy is left out, so that one showing is not handed on a second time when its copy is
  // posted.
  if (!IsQueuedCopy()) TavirLogRecursive::Log(*this);
}

void TavirLogVideoRewarded::BeforeSend() {
  // The count rises here rather than on creation, so an event that is made but never sent does not
  // add to it.
  const int count = RaisedCount(kRewardedCount);
  FireBaseController::SetUserProperty(UserPropertyName::rwd_count, std::to_string(count));
}

EventParameters TavirLogVideoRewarded::GetParameters() const {
  return BaseLogs() + EventParameters{{Key::placement, placement}} + IfAny(Key::item_type, item_type) +
         IfAny(Key::item_id, item_id) + Place(*this);
}

EventParameters ConsentEvent::GetParameters() const {
  // RealNow counts seconds, so 2.5 becomes 2500. The result is sent as text.
  const auto milliseconds = static_cast<float>(Time().RealNow() * 1000);
  return {{Key::status, status}, {"time_since_start", fmt::format("{}", milliseconds)}};
}

void TavirLogScreenView::BeforeSend() {
  // Name and class are written together so that they stay a pair. Without the flag the stored pair
  // remains as it was, but the user property below still changes.
  if (saveLastScreen) {
    Prefs().SetString(kLastScreen, screen_name);
    Prefs().SetString(kLastScreenClass, screen_class);
  }
  FireBaseController::SetUserProperty(UserPropertyName::last_screen, screen_name);
}

EventParameters TavirLogScreenView::GetParameters() const {
  return BaseLogs() + Screen(screen_name, screen_class);
}

void TavirLogLastScreenView::BeforeSend() {
  // Reports the stored screen and writes nothing back, so the same screen can be reported again.
  FireBaseController::SetUserProperty(UserPropertyName::last_screen, Prefs().GetString(kLastScreen));
}

EventParameters TavirLogLastScreenView::GetParameters() const {
  return BaseLogs() + Screen(Prefs().GetString(kLastScreen), Prefs().GetString(kLastScreenClass));
}

EventParameters TavirLogShowRate::GetParameters() const {
  // Indexed by the numeric value of the action, so the texts must keep the order of that
  // enumeration: value 2 sends "rate_now". A new action needs its text at the matching position.
  constexpr const char* convert[] = {"open", "0_star", "rate_now", "other_star", "5_star", "4_star", "close"};
  return BaseLogs() + EventParameters{{Key::open_by, open_by == ShowRateOpenBy::user ? "user" : "auto"},
                                      {Key::action, convert[static_cast<int>(action)]}};
}

void TavirLogLevelStart::Post(bool logAf, int debugLog) {
  TavirLogLevelStartEndBase::Post(logAf, debugLog);
  if (!IsQueuedCopy()) TavirLogRecursive::Log(*this);
}

void TavirLogLevelStart::BeforeSend() {
  if (setUserProperty) {
    FireBaseController::SetUserProperty(UserPropertyName::level, SetUserPropertyLevel());
    FireBaseController::SetUserProperty(UserPropertyName::mode, mode);
    SetUserPropertyLevel(level);
    SetUserPropertyMode(mode);
  }
  // Only a new start counts. The raise comes before GetParameters reads the same entry, so a level
  // that stood at 2 sends a start_count of 3, while other kinds of start send the count unchanged.
  if (start_level_type == StartLevelType::New) logDict().Set(level, logDict()[level] + 1);
  // The mode is tested first, so a start in another mode does not use up the level's single claim.
  // The answer is kept in a field because asking again would give false.
  carriesLifetimeValue_ = mode == "classic" && ClaimLifetimeValueReport(level);
}

EventParameters TavirLogLevelStart::GetParameters() const {
  return BaseLogs() +
         EventParameters{{Key::is_first_play, is_first_play}, {Key::start_count, logDict()[level]}} +
         When(carriesLifetimeValue_, {Key::vq_ltv_iaa, TavirAnalyticTracker::vq_ltv_iaa()});
}

TavirLogLevelEnd::TavirLogLevelEnd(int level, int phase, int play_time, bool success, bool is_first_play,
                                   std::string mode)
    : play_time(play_time), success(success), is_first_play(is_first_play) {
  // These three belong to the base class, so they cannot go in the initializer list. The
  // parameters hide them, hence the explicit this.
  this->level = level;
  this->phase = phase;
  this->mode = std::move(mode);
}

// Returns a reference into the state of the run, shared by all level end events, so that one
// attempt can leave its count for the next.
int& TavirLogLevelEnd::prevUseBoosterCount() { return PerRun<LatestAttempt>().boostersUsed; }

void TavirLogLevelEnd::BeforeSend() {
  // Has to read the earlier count before the last line replaces it. A failure with 2 boosters
  // stores 2; if the player continues, the next end event reports 2 as the previous count. Should
  // that one fail with 1, the store becomes 1, not 3. An empty continue_with means a fresh attempt
  // and ignores the store, and a success clears it.
  boostersBeforeContinuing_ = continue_with.empty() ? 0 : prevUseBoosterCount();
  if (boostersBeforeContinuing_ > 0) LogInfo("Zupoxx prev use booster: {}", boostersBeforeContinuing_);
  prevUseBoosterCount() = success ? 0 : use_booster_count;
}

EventParameters TavirLogLevelEnd::GetParameters() const {
  // The start count is the one left by the level start event, and is only read here. Scores equal
  // to kNotSet are left out, and the cause of losing goes only with a failure.
  return BaseLogs() +
         EventParameters{{Key::start_count, logDict()[level]},
                         {Key::use_booster_count, use_booster_count},
                         {Key::play_time, play_time},
                         {Key::move_count, move_count}} +
         When(score != kNotSet, {Key::score, score}) +
         When(highest_score != kNotSet, {Key::highest_score, highest_score}) +
         EventParameters{{Key::success, success}, {Key::is_first_play, is_first_play}} +
         When(!success, {Key::lose_cause, lose_cause}) +
         When(boostersBeforeContinuing_ > 0, {Key::prev_use_booster_count, boostersBeforeContinuing_});
}

EventParameters TavirLogLevelUp::GetParameters() const {
  return BaseLogs() + IfAny(Key::character, character);
}

EventParameters TavirLogPostScore::GetParameters() const {
  return BaseLogs() + EventParameters{{Key::score, score}, {Key::level, level}} + IfAny(Key::mode, mode);
}

EventParameters TavirLogEarnVirtualCurrency::GetParameters() const {
  // The spend_item members go out under the general item_type and item_id keys. The spending event
  // below uses the same keys for its earn_item members, so the event's name tells which is meant.
  return BaseLogs() + Currency(*this) +
         EventParameters{{Key::source, source},
                         {Key::placement, placement},
                         {Key::item_type, spend_item_type},
                         {Key::item_id, spend_item_id},
                         {Key::is_first_buy, is_first_buy}} +
         Place(*this);
}

EventParameters TavirLogSpendVirtualCurrency::GetParameters() const {
  return BaseLogs() + Currency(*this) +
         EventParameters{
             {Key::placement, placement}, {Key::item_type, earn_item_type}, {Key::item_id, earn_item_id}} +
         Place(*this);
}

TavirLogShowInterstitial TavirLogCreator::CreateDefaultLogInterstitial(WireName placement) {
  return AtCurrentLevel<TavirLogShowInterstitial>(std::move(placement.text));
}

TavirLogVideoRewarded TavirLogCreator::CreateDefaultLogRewarded(std::string placement, std::string itemType,
                                                                std::string itemId,
                                                                const std::vector<LogParameter>& extra) {
  // Placement, level and mode are filled first; the item and the extra parameters are then added
  // to the same event.
  auto event = AtCurrentLevel<TavirLogVideoRewarded>(std::move(placement));
  event.item_type = std::move(itemType);
  event.item_id = std::move(itemId);
  event.SetExtraParameter(Convert(extra));
  return event;
}

EventParameters TavirLogCreator::Convert(const std::vector<LogParameter>& input) {
  EventParameters converted;
  for (const LogParameter& plain : input) {
    // Hands over all four forms of the value together with the type, without choosing between them
    // here. Order and repeated keys are kept, and an empty list gives an empty result.
    converted.emplace_back(plain.stringKey(), plain.boolValue(), plain.intValue(), plain.floatValue(),
                           plain.stringValue(), plain.type());
  }
  return converted;
}

}  // namespace hexpour
