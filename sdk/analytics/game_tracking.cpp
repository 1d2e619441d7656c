/*
 * Turns each tracking call into one event object, fills it and calls its Post. Post, the template,
 * assigns the arguments to the event's fields by position, while PostNumbered sets the level from
 * which the event's name is made. State kept for the run holds the reward counter and the query
 * behind GameMode. That query should be set before the first event that takes its mode from it,
 * since until then such events say "classic".
 */
#include "sdk/analytics/game_tracking.h"

#include "engine/run.h"
#include "sdk/analytics/game_events.h"

namespace hexpour {
namespace {

// The last number sent, as "complete_rwd_15".
constexpr int kNumberedRewards = 15;

// The counter holds the next number to send, so it starts at 1. The default query lets GameMode
// call it without first testing whether one was set.
struct GameTrackingState {
  int CountCompleteReward = 1;
  std::function<bool()> isEndless = [] { return false; };
};

// Becomes the first argument of the event's Post: true for kBothServices, false for kAnalytics.
enum Audience { kAnalytics, kBothServices };

// The values fill the event's fields in the order in which it sends them.
template <class Event>
void Post(Audience audience, const auto&... values) {
  Event event;
  // The assignment goes element by element, so a wrong number of values does not compile, but two
  // swapped values of one type do. A Word is copied into the event's own string here, so the
  // caller's text need not outlive the call.
  event.Fields() = std::tie(values...);
  event.Post(audience == kBothServices, 1);
}

// For an event that carries its number in its name.
template <class Event>
void PostNumbered(int number) {
  Event event;
  // Has to be set before Post, because the name is formatted from it.
  event.level = number;
  event.Post(true, 1);
}

// Asks the query on each call, so an event carries the mode that holds when it is logged.
const char* GameMode() { return PerRun<GameTrackingState>().isEndless() ? "endless" : "classic"; }

}  // namespace

void QvnTavirTracking::SetEndlessQuery(std::function<bool()> isEndless) {
  // The function must not be empty, because GameMode calls it without a test.
  PerRun<GameTrackingState>().isEndless = std::move(isEndless);
}

void QvnTavirTracking::LogEventStartLevel(int level) { PostNumbered<StartLevelLogBasic>(level); }
void QvnTavirTracking::LogEventCompleteLevel(int level) { PostNumbered<CompleteLevelLogBasic>(level); }
void QvnTavirTracking::LogEventCompleteTutGameplay() { Post<CompleteTutGameplayLogBasic>(kBothServices); }
void QvnTavirTracking::LogEventShowReward() { Post<ShowRewardLogBasic>(kBothServices); }
void QvnTavirTracking::LogEventUseBoosterUa() { Post<UseBoosterUaLogBasic>(kBothServices); }
void QvnTavirTracking::LogEventClickIconShortcutUa() { Post<ClickIconShortcutUaLogBasic>(kBothServices); }
void QvnTavirTracking::LogEventEarnVirtualCurrencyUa() { Post<EarnVirtualCurrencyUaLogBasic>(kBothServices); }

void QvnTavirTracking::LogEventCompleteTutBooster(int level) {
  Post<CompleteTutBoosterLogBasic>(kBothServices, level);
}

void QvnTavirTracking::LogEventCompleteReward() {
  // A reference, so that the increment below reaches the state of the run.
  int& count = PerRun<GameTrackingState>().CountCompleteReward;
  // Sends the present number and then steps on: the first call sends 1 and leaves 2. After the
  // fifteenth the counter stays at 16 and nothing more is sent.
  if (count <= kNumberedRewards) PostNumbered<CompleteRewardLogBasic>(count++);
}

void QvnTavirTracking::LogEventLevelStart(Word mode, Word level, Word phase, Word continue_with,
                                          int countinue_times, bool is_first_play) {
  // The mode is passed on as the caller gave it, and so it is in the level end, level up and scene
  // time events. Later operations replace it.
  Post<LevelStartLogBasic>(kAnalytics, mode, level, phase, continue_with, countinue_times, is_first_play);
}

void QvnTavirTracking::LogEventLevelEnd(Word mode, Word level, Word phase, int use_booster_count,
                                        int play_time, int move_count, Word continue_with,
                                        int countinue_times, bool is_first_play, int score, int highest_score,
                                        bool success, Word lose_cause) {
  // Follows the order of the event's macro, not that of its members.
  Post<LevelEndLogBasic>(kAnalytics, mode, level, phase, use_booster_count, play_time, move_count,
                         continue_with, countinue_times, is_first_play, score, highest_score, success,
                         lose_cause);
}

void QvnTavirTracking::LogEventLevelUp(Word mode, int level, Word character) {
  Post<LevelUpLogBasic>(kAnalytics, mode, level, character);
}

void QvnTavirTracking::LogEventCompleteSceneTime(Word mode, Word level, Word placement, int time_msec) {
  // The time moves ahead of the placement to match the event's fields. Here a mix-up would not
  // compile, since one is a number and the other a text.
  Post<CompleteSceneTimeLogBasic>(kAnalytics, mode, level, time_msec, placement);
}

void QvnTavirTracking::LogEventAppSpentTime(Word placement, int time_msec) {
  Post<AppSpentTimeLogBasic>(kAnalytics, time_msec, placement);
}

void QvnTavirTracking::LogEventTutorialBegin(Word placement, int step) {
  // The step goes first in the event, though the operation takes it last.
  Post<TutorialBeginLogBasic>(kAnalytics, step, placement);
}

void QvnTavirTracking::LogEventTutorialComplete(Word placement, int step) {
  Post<TutorialCompleteLogBasic>(kAnalytics, step, placement);
}

void QvnTavirTracking::LogEventUseBooster(Word /*mode*/, Word level, Word phase, Word name) {
  // The query is not asked, so this holds during an endless game too.
  Post<UseBoosterLogBasic>(kBothServices, "classic", level, phase, name);
}

void QvnTavirTracking::LogEventShowInterstitial(Word /*mode*/, Word level, Word phase, Word placement) {
  Post<ShowInterstitialLogBasic>(kBothServices, GameMode(), level, phase, placement);
}

void QvnTavirTracking::LogEventVideoRewarded(Word /*mode*/, Word level, Word phase, Word placement,
                                             Word item_type, Word item_id) {
  Post<VideoRewardedLogBasic>(kBothServices, GameMode(), level, phase, placement, item_type, item_id);
}

void QvnTavirTracking::LogEventClickIconShortcut(Word /*mode*/, Word level, Word phase, Word placement,
                                                 Word shortcut) {
  // The shortcut moves from last argument to first field. All five values are texts, so the
  // compiler would not notice a wrong order.
  Post<ClickIconShortcutLogBasic>(kAnalytics, shortcut, GameMode(), level, phase, placement);
}

void QvnTavirTracking::LogEventEarnVirtualCurrency(Word /*mode*/, Word level, Word phase, Word placement,
                                                   Word virtual_currency_name, Word virtual_currency_type,
                                                   float value, Word source, Word spend_item_type,
                                                   Word spend_item_id, bool is_first_buy) {
  // Goes to analytics alone, whereas the variant without parameters,
  // LogEventEarnVirtualCurrencyUa, goes to both services.
  Post<EarnVirtualCurrencyLogBasic>(kAnalytics, GameMode(), level, phase, placement, virtual_currency_name,
                                    virtual_currency_type, value, source, spend_item_type, spend_item_id,
                                    is_first_buy);
}

void QvnTavirTracking::LogEventSpendVirtualCurrency(Word virtual_currency_name, Word virtual_currency_type,
                                                    Word value, Word placement, Word earn_item_type,
                                                    Word earn_item_id, Word /*mode*/, Word level,
                                                    Word phase) {
  // The mode from the query takes the place of the ignored argument, between the item and the
  // level.
  Post<SpendVirtualCurrencyLogBasic>(kAnalytics, virtual_currency_name, virtual_currency_type, value,
                                     placement, earn_item_type, earn_item_id, GameMode(), level, phase);
}

void QvnTavirTracking::LogEventOpenShop(Word placement, Word /*mode*/, Word level, Word phase) {
  Post<OpenShopLogBasic>(kBothServices, placement, GameMode(), level, phase);
}

}  // namespace hexpour
