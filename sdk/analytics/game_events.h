/*
 * Describes each event as a small struct whose HEXPOUR_EVENT line gives its name on the wire and
 * the fields sent with it. The tracking code fills those fields by position, so the order in that
 * line is the one its callers must match, whatever the order of declaration. Events that carry a
 * number in their name list no fields, and have their level set directly before they are posted.
 */
#pragma once

#include <fmt/core.h>

#include "sdk/analytics/typed_event.h"

// The game's catalogue of events. The game posts them through QvnTavirTracking.
namespace hexpour {

// The level is padded to at least three digits: 7 gives "start_level_007" and 1234 gives
// "start_level_1234". It travels only in the name, not as a parameter.
struct StartLevelLogBasic : BaseTavirAnalyticLog {
  int level = 0;
  HEXPOUR_EVENT(fmt::format("start_level_{:03}", level));
};

// The member must be called level, because PostNumbered assigns it by that name.
struct CompleteLevelLogBasic : BaseTavirAnalyticLog {
  int level = 0;
  HEXPOUR_EVENT(fmt::format("complete_level_{:03}", level));
};

// Two digits are enough, since the tracking code numbers rewards from 1 to 15: the third is
// "complete_rwd_03".
struct CompleteRewardLogBasic : BaseTavirAnalyticLog {
  int level = 0;  // which reward of this run it is
  HEXPOUR_EVENT(fmt::format("complete_rwd_{:02}", level));
};

struct CompleteTutGameplayLogBasic : BaseTavirAnalyticLog {
  HEXPOUR_EVENT("complete_tut_gameplay");
};

// Here the name is fixed and the level is a parameter, unlike the numbered events above.
struct CompleteTutBoosterLogBasic : BaseTavirAnalyticLog {
  int level = 0;
  HEXPOUR_EVENT("complete_tut_booster", level);
};

// With no fields listed, the event is filled from an empty set of values.
struct ShowRewardLogBasic : BaseTavirAnalyticLog {
  HEXPOUR_EVENT("show_rwd");
};

struct UseBoosterUaLogBasic : BaseTavirAnalyticLog {
  HEXPOUR_EVENT("use_booster_ua");
};

struct ClickIconShortcutUaLogBasic : BaseTavirAnalyticLog {
  HEXPOUR_EVENT("click_icon_shortcut_ua");
};

struct EarnVirtualCurrencyUaLogBasic : BaseTavirAnalyticLog {
  HEXPOUR_EVENT("earn_virtual_currency_ua");
};

// The key "countinue_times" is spelled so on the wire.
struct LevelStartLogBasic : BaseTavirAnalyticLog {
  // The level is text here, while the numbered events hold an integer.
  std::string mode, level, phase, continue_with;
  int countinue_times = 0;
  bool is_first_play = false;
  HEXPOUR_EVENT("level_start", mode, level, phase, continue_with, countinue_times, is_first_play);
};

// Members are grouped by type, but are sent in the order of the macro, where continue_with follows
// move_count. Many neighbours share a type, so two swapped integers would still compile and be
// sent under each other's names.
struct LevelEndLogBasic : BaseTavirAnalyticLog {
  std::string mode, level, phase, continue_with, lose_cause;
  int use_booster_count = 0, play_time = 0, move_count = 0, countinue_times = 0, score = 0, highest_score = 0;
  bool is_first_play = false, success = false;
  HEXPOUR_EVENT("level_end", mode, level, phase, use_booster_count, play_time, move_count, continue_with,
                countinue_times, is_first_play, score, highest_score, success, lose_cause);
};

// The integer level is sent between the two texts, although it is declared after them.
struct LevelUpLogBasic : BaseTavirAnalyticLog {
  std::string mode, character;
  int level = 0;
  HEXPOUR_EVENT("level_up", mode, level, character);
};

struct UseBoosterLogBasic : BaseTavirAnalyticLog {
  std::string mode, level, phase, name;
  HEXPOUR_EVENT("use_booster", mode, level, phase, name);
};

// The time is sent before the placement, while the tracking operation takes them the other way
// round.
struct CompleteSceneTimeLogBasic : BaseTavirAnalyticLog {
  std::string mode, level, placement;
  int time_msec = 0;
  HEXPOUR_EVENT("complete_scene_time", mode, level, time_msec, placement);
};

struct AppSpentTimeLogBasic : BaseTavirAnalyticLog {
  int time_msec = 0;  // the game sends seconds
  std::string placement;
  HEXPOUR_EVENT("app_spent_time", time_msec, placement);
};

struct TutorialBeginLogBasic : BaseTavirAnalyticLog {
  int step = 0;
  std::string placement;
  HEXPOUR_EVENT("tutorial_begin", step, placement);
};

struct TutorialCompleteLogBasic : BaseTavirAnalyticLog {
  int step = 0;
  std::string placement;
  HEXPOUR_EVENT("tutorial_complete", step, placement);
};

struct ShowInterstitialLogBasic : BaseTavirAnalyticLog {
  std::string mode, level, phase, placement;
  HEXPOUR_EVENT("show_interstitial", mode, level, phase, placement);
};

struct VideoRewardedLogBasic : BaseTavirAnalyticLog {
  std::string mode, level, phase, placement, item_type, item_id;
  HEXPOUR_EVENT("video_rewarded", mode, level, phase, placement, item_type, item_id);
};

// The shortcut leads the fields, though the tracking operation takes it last.
struct ClickIconShortcutLogBasic : BaseTavirAnalyticLog {
  std::string shortcut, mode, level, phase, placement;
  HEXPOUR_EVENT("click_icon_shortcut", shortcut, mode, level, phase, placement);
};

// The value is a number here; the spending event below holds it as text.
struct EarnVirtualCurrencyLogBasic : BaseTavirAnalyticLog {
  std::string mode, level, phase, placement, virtual_currency_name, virtual_currency_type;
  float value = 0;
  std::string source, spend_item_type, spend_item_id;
  bool is_first_buy = false;
  HEXPOUR_EVENT("earn_virtual_currency", mode, level, phase, placement, virtual_currency_name,
                virtual_currency_type, value, source, spend_item_type, spend_item_id, is_first_buy);
};

// Mode, level and phase close the list here, where the earning event opens with them.
struct SpendVirtualCurrencyLogBasic : BaseTavirAnalyticLog {
  std::string virtual_currency_name, virtual_currency_type, value, placement, earn_item_type, earn_item_id;
  std::string mode, level, phase;
  HEXPOUR_EVENT("spend_virtual_currency", virtual_currency_name, virtual_currency_type, value, placement,
                earn_item_type, earn_item_id, mode, level, phase);
};

// The placement comes before the mode, as in the operation that posts this event.
struct OpenShopLogBasic : BaseTavirAnalyticLog {
  std::string placement, mode, level, phase;
  HEXPOUR_EVENT("open_shop", placement, mode, level, phase);
};

}  // namespace hexpour
