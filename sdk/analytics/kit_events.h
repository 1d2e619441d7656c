#pragma once

#include "sdk/analytics/typed_event.h"

// The kit's catalogue of events.
namespace hexpour {

// Advertisements and consent.

// Each post is also a step towards the interstitial milestones.
struct TavirLogShowInterstitial : TavirLogBasicMode {
  std::string placement;
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::show_interstitial, placement, location, screen);

  void Post(bool logAf = false, int debugLog = 0) override;
};

// Counts the rewarded videos since installation.
struct TavirLogVideoRewarded : TavirLogBasicMode {
  std::string placement, item_type, item_id;
  OptionalText location, screen;
  HEXPOUR_EVENT_NAMED(EventNameEnum::video_rewarded);

  EventParameters GetParameters() const override;

 private:
  void BeforeSend() override;
};

struct TavirPaidAdClick : TavirLogBasicMode {
  AdTypeLog ad_format{};
  std::string ad_placement, fb_instance_id;
  HEXPOUR_EVENT(EventNameEnum::paid_ad_click, ad_format, ad_placement, fb_instance_id);
};

struct TavirLogCrossPromotion : TavirLogBasicMode {
  HEXPOUR_EVENT(EventNameEnum::cross_pro);
};

// A player's answer, and how many milliseconds into the run it was sent.
struct ConsentEvent : BaseTavirAnalyticLog {
  std::string status;

  EventParameters GetParameters() const override;
};

struct TavirLogGDPR : ConsentEvent {
  HEXPOUR_EVENT_NAMED(EventNameEnum::gdpr_status);
};

struct TavirLogATT : ConsentEvent {
  HEXPOUR_EVENT_NAMED(EventNameEnum::att_status);
};

// Screens.

struct TavirLogScreenView : TavirLogBasic {
  std::string screen_name, screen_class;
  bool saveLastScreen = true;
  HEXPOUR_EVENT_NAMED(EventNameEnum::screen_view);

  EventParameters GetParameters() const override;

 private:
  void BeforeSend() override;
};

// Repeats the last screen that was saved.
struct TavirLogLastScreenView : TavirLogBasic {
  HEXPOUR_EVENT_NAMED(EventNameEnum::screen_view);

  EventParameters GetParameters() const override;

 private:
  void BeforeSend() override;
};

struct TavirLogShowUi : TavirLogBasicMode {
  std::string placement, action, open_by, name;
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::show_ui, placement, action, open_by, name, level, mode, location, screen);
};

struct TavirLogShowRate : TavirLogBasicMode {
  enum class ShowRateOpenBy { user, auto_ };
  enum class ShowRateAction { open, star_0, rate_now, other_star, star_5, star_4, close };

  ShowRateOpenBy open_by{};
  ShowRateAction action{};
  HEXPOUR_EVENT_NAMED(EventNameEnum::show_rate);

  EventParameters GetParameters() const override;
};

struct TavirLogClickIconShortcut : TavirLogBasicMode {
  explicit TavirLogClickIconShortcut(std::string shortcut = "") : shortcut(std::move(shortcut)) {}

  std::string shortcut, placement;
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::click_icon_shortcut, shortcut, placement, location, screen);
};

// Levels.

enum class StartLevelType { New, Revive, NextPhase };

// Counts the level's starts, and is a step towards the level milestones.
struct TavirLogLevelStart : TavirLogLevelStartEndBase {
  bool is_first_play = false;
  bool setUserProperty = true;
  StartLevelType start_level_type = StartLevelType::New;
  HEXPOUR_EVENT_NAMED(EventNameEnum::level_start);

  EventParameters GetParameters() const override;
  void Post(bool logAf = false, int debugLog = 0) override;

 private:
  void BeforeSend() override;

  bool carriesLifetimeValue_ = false;
};

struct TavirLogLevelEnd : TavirLogLevelStartEndBase {
  TavirLogLevelEnd() = default;
  TavirLogLevelEnd(int level, int phase, int play_time, bool success, bool is_first_play, std::string mode);

  int use_booster_count = 0, play_time = 0, move_count = 0, score = kNotSet, highest_score = kNotSet;
  bool success = false, is_first_play = false;
  std::string lose_cause;
  HEXPOUR_EVENT_NAMED(EventNameEnum::level_end);

  EventParameters GetParameters() const override;
  // The boosters used in the latest attempt, if it was lost.
  static int& prevUseBoosterCount();

 private:
  void BeforeSend() override;

  int boostersBeforeContinuing_ = 0;
};

struct TavirLogLevelUp : TavirLogBasic {
  std::string character;
  HEXPOUR_EVENT_NAMED(EventNameEnum::level_up);

  EventParameters GetParameters() const override;
};

struct TavirLogPostScore : TavirLogBasicMode {
  int score = 0;
  HEXPOUR_EVENT_NAMED(EventNameEnum::post_score);

  EventParameters GetParameters() const override;
};

struct TavirLogUseBooster : TavirLogBasicMode {
  std::string name, placement;
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::use_booster, name, placement, location, screen);
};

struct TavirLogDownloadLevelData : BaseTavirAnalyticLog {
  std::string phase, map_id;
  HEXPOUR_EVENT(EventNameEnum::download_level_data, phase, map_id);
};

// Tutorials and time.

struct TutorialEvent : TavirLogBasic {
  explicit TutorialEvent(std::string placement = "", int step = 0)
      : placement(std::move(placement)), step(step) {}

  std::string placement;
  int step;
  OptionalText location, screen;
};

struct TavirLogTutorialBegin : TutorialEvent {
  using TutorialEvent::TutorialEvent;
  HEXPOUR_EVENT(EventNameEnum::tutorial_begin, placement, step, location, screen);
};

struct TavirLogTutorialComplete : TutorialEvent {
  using TutorialEvent::TutorialEvent;
  HEXPOUR_EVENT(EventNameEnum::tutorial_complete, placement, step, location, screen);
};

struct TavirLogSpentTime : TavirLogBasic {
  std::string type, name, placement;
  int64_t time_msec = 0;  // sent as a floating number
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::app_spent_time, type, name, placement, time_msec, location, screen);
};

struct TavirAppSpentTime : TavirLogBasicMode {
  std::string placement;
  int millisecond = 0;
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::app_spent_time, placement, millisecond, location, screen);
};

struct TavirCompleteSceneTime : TavirLogBasicMode {
  std::string placement;
  int millisecond = 0;
  OptionalText location, screen;
  HEXPOUR_EVENT("complete_scene_time", placement, millisecond, location, screen);
};

// Currency and the shop.

struct TavirLogEarnVirtualCurrency : TavirLogBasicMode {
  std::string virtual_currency_name, virtual_currency_type, source, placement, spend_item_type, spend_item_id;
  int value = 0;
  bool is_first_buy = false;
  OptionalText location, screen;
  HEXPOUR_EVENT_NAMED(EventNameEnum::earn_virtual_currency);

  EventParameters GetParameters() const override;
};

struct TavirLogSpendVirtualCurrency : TavirLogBasicMode {
  std::string virtual_currency_name, virtual_currency_type, placement, earn_item_type, earn_item_id;
  int value = 0;
  OptionalText location, screen;
  HEXPOUR_EVENT_NAMED(EventNameEnum::spend_virtual_currency);

  EventParameters GetParameters() const override;
};

struct TavirLogClickShop : TavirLogBasicMode {
  std::string action;
  HEXPOUR_EVENT(EventNameEnum::click_shop, action);
};

struct TavirLogOpenShop : TavirLogBasicMode {
  std::string placement;
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::open_shop, placement, level, mode, location, screen);
};

struct TavirLogViewShopItem : TavirLogBasic {
  std::string placement, item_id, item_type;
  OptionalText location, screen;
  HEXPOUR_EVENT(EventNameEnum::view_shop_item, placement, item_id, item_type, location, screen);
};

// Makes advertisement events with the current level and mode.
class TavirLogCreator {
 public:
  static TavirLogShowInterstitial CreateDefaultLogInterstitial(WireName placement);
  static TavirLogVideoRewarded CreateDefaultLogRewarded(std::string placement, std::string itemType = "",
                                                        std::string itemId = "",
                                                        const std::vector<LogParameter>& extra = {});
  static EventParameters Convert(const std::vector<LogParameter>& input);
};

}  // namespace hexpour
