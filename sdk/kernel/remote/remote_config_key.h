/*
 * Defines the keys of the remote settings as an enum and keeps the same list as a text, so that
 * names and numbers come from one place and no second table has to be kept in step. NameOf turns a
 * member into the name by which the client is asked, and RemoteConfigKeyNamed turns a name back
 * into a member. Renaming a member therefore changes which remote setting is read.
 */
#pragma once

#include <optional>
#include <string_view>

namespace hexpour {

// A member's name is its key on the wire. The numbers have gaps, and are fixed.
#define HEXPOUR_REMOTE_KEYS(...)              \
  enum class RemoteConfigKey { __VA_ARGS__ }; \
  inline constexpr std::string_view kRemoteConfigKeyList = #__VA_ARGS__

// A member without a number follows the one before it: admob_open_ad_id is 24, max_inter_ad_id
// starts anew at 30, and 25 to 29 are free. A member put in the middle of a group shifts the rest
// of it, so add at the end, and only while there is room. After ironSource_open_ad_id, 38, just 39
// is free; a second addition would share 40 with min_seconds_out_focus, and the name table keeps
// only the first name of a number. Write a number as plain digits, for it is also parsed from the
// text.
HEXPOUR_REMOTE_KEYS(
    start_level_show_interstitial, interstitial_time_gap, display_list_view_ads, level_show_cross_app,
    app_sku_ignore_list, cross_app_data, replace_level, show_banner_enable, seconds_to_dispose_ads,
    use_open_ads_as_interstitial, mediation_platform, load_native_ads, force_disable_test_ads,
    start_level_show_banner, start_level_have_event, difficulty, level_show_no_ads_pack,
    level_da_difficulty_separate, enable_da_difficulty_separate, start_level_show_offer, admob_inter_ad_id,
    admob_banner_ad_id, admob_native_banner_ad_id, admob_rewarded_ad_id, admob_open_ad_id,
    max_inter_ad_id = 30, max_banner_ad_id, max_native_banner_ad_id, max_rewarded_ad_id, max_open_ad_id,
    ironSource_inter_ad_id, ironSource_banner_id, ironSource_rewarded_ad_id, ironSource_open_ad_id,
    min_seconds_out_focus = 40, no_banner = 50, show_app_open_ads, policy_url = 100, more_game_url,
    fan_page_url, notifications, notify_day_title, notify_day_content, notify_week_title, notify_week_content,
    game_play_level_log, game_play_level_pass_to_rate, undo_default, remote_enable, internet_connection,
    internet_connection_level, gdpr_reset, gdpr_ignore, gdpr_force, start_gdpr_date, enabled_pam = 149,
    by_level_condition_interstitial_time_gap, by_level_condition_admob_banner_id,
    by_level_condition_admob_interstitial_id, by_level_condition_admob_rewarded_id,
    by_level_condition_admob_open_id, by_level_condition_admob_native_id,
    by_level_condition_max_banner_id = 160, by_level_condition_max_interstitial_id,
    by_level_condition_max_rewarded_id, by_level_condition_max_open_id, by_level_condition_max_native_id,
    by_level_condition_iron_source_banner_id, by_level_condition_iron_source_interstitial_id,
    by_level_condition_iron_source_rewarded_id, by_level_condition_iron_source_open_id,
    by_level_condition_iron_source_native_id, pam_admob_banner_id = 171, pam_admob_interstitial_id,
    pam_admob_rewarded_id, pam_admob_open_id, pam_admob_native_id, pam_max_banner_id = 180,
    pam_max_interstitial_id, pam_max_rewarded_id, pam_max_open_id, pam_max_native_id,
    pam_iron_source_banner_id = 190, pam_iron_source_interstitial_id, pam_iron_source_rewarded_id,
    pam_iron_source_open_id, pam_iron_source_native_id, default_skin = 250, start_level_consume_energy,
    turn_off_focus_ads, enable_energy, start_level_x2, ignore_inter_by_log_name, auto_check_internet = 300,
    check_internet_time_gap, by_level_times_lose_show_interstitial, level_show_pop_up_no_ads,
    level_show_pop_up_no_ads_24h, level_show_pop_up_no_ads_just_fun, level_show_pop_up_exclusive_deal,
    level_show_pop_up_buy_1_get_1, level_show_pop_up_weekend_sales, level_show_pop_up_value_bundle,
    level_show_pop_up_only_for_you, level_show_pop_up_ratings, level_show_pop_up_win_streak,
    level_start_feature_win_streak, level_show_pop_up_starter_pack, level_show_pop_up_boat_race,
    level_start_feature_boat_race, level_show_pop_up_pass, level_show_pop_up_fortune_wheel,
    level_start_feature_fortune_wheel, level_show_pop_up_daily_rewards, level_start_feature_daily_rewards,
    level_show_pop_up_endless_treasure, max_app_open_pop_up, remote_level_data);

#undef HEXPOUR_REMOTE_KEYS

// Empty for a value that is no member.
std::string_view NameOf(RemoteConfigKey key);
// The name must match exactly, case included. An unknown name gives nullopt, by which
// LoadShippedDefaults tells the entries that need a text key.
std::optional<RemoteConfigKey> RemoteConfigKeyNamed(std::string_view name);

}  // namespace hexpour
