#pragma once

#include <functional>
#include <string_view>

namespace hexpour {

// The game's one door to analytics: an operation for each of its events.
class QvnTavirTracking {
 public:
  using Word = std::string_view;

  // Tells whether the endless game is running. Until it is set, the game counts as a numbered level.
  static void SetEndlessQuery(std::function<bool()> isEndless);

  static void LogEventStartLevel(int level);
  static void LogEventCompleteLevel(int level);
  static void LogEventCompleteTutGameplay();
  static void LogEventCompleteTutBooster(int level);
  // Numbers the first fifteen rewards of a run, and ignores the rest.
  static void LogEventCompleteReward();
  static void LogEventShowReward();
  static void LogEventUseBoosterUa();
  static void LogEventClickIconShortcutUa();
  static void LogEventEarnVirtualCurrencyUa();

  static void LogEventLevelStart(Word mode, Word level, Word phase, Word continue_with, int countinue_times,
                                 bool is_first_play);
  static void LogEventLevelEnd(Word mode, Word level, Word phase, int use_booster_count, int play_time,
                               int move_count, Word continue_with, int countinue_times, bool is_first_play,
                               int score, int highest_score, bool success, Word lose_cause);
  static void LogEventLevelUp(Word mode, int level, Word character);
  static void LogEventCompleteSceneTime(Word mode, Word level, Word placement, int time_msec);
  static void LogEventAppSpentTime(Word placement, int time_msec);
  static void LogEventTutorialBegin(Word placement, int step);
  static void LogEventTutorialComplete(Word placement, int step);

  // Sends the mode "classic", whatever it is given.
  static void LogEventUseBooster(Word mode, Word level, Word phase, Word name);

  // These send the mode of the game being played, whatever they are given.
  static void LogEventShowInterstitial(Word mode, Word level, Word phase, Word placement);
  static void LogEventVideoRewarded(Word mode, Word level, Word phase, Word placement, Word item_type,
                                    Word item_id);
  static void LogEventClickIconShortcut(Word mode, Word level, Word phase, Word placement, Word shortcut);
  static void LogEventEarnVirtualCurrency(Word mode, Word level, Word phase, Word placement,
                                          Word virtual_currency_name, Word virtual_currency_type, float value,
                                          Word source, Word spend_item_type, Word spend_item_id,
                                          bool is_first_buy);
  static void LogEventSpendVirtualCurrency(Word virtual_currency_name, Word virtual_currency_type, Word value,
                                           Word placement, Word earn_item_type, Word earn_item_id, Word mode,
                                           Word level, Word phase);
  static void LogEventOpenShop(Word placement, Word mode, Word level, Word phase);
};

}  // namespace hexpour
