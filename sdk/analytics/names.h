#pragma once

#include <string>
#include <string_view>

#include "engine/data/enumeration.h"

// The names that go on the wire: each is sent as its member is spelled here.
namespace hexpour {

HEXPOUR_ENUM(EventNameEnum, app_loading, game_scene_level, show_video, video_rewarded, show_interstitial,
             level_start, ctr_impression, paid_ad_click, level_end, level_up, use_booster, post_score,
             app_spent_time, tutorial_begin, tutorial_complete, screen_view, earn_virtual_currency,
             spend_virtual_currency, show_rate, click_icon_shortcut, click_shop, paid_ad_impression,
             cross_pro, buy_shop_item, view_shop_item, cancel_shop_item, open_shop, show_ui,
             buy_shop_item_iap, att_status, ad_impression, gdpr_status, download_level_data);

HEXPOUR_ENUM(ParameterEnum, placement, af_adrev_ad_type, log_level, value, name, level, ad_format, ad_value,
             placement_name, fb_instance_id, mode, use_booster_count, play_time, move_count, score,
             highest_score, success, lose_cause, is_first_play, character, time_msec, screen_name,
             screen_class, item_type, item_id, open_by, action, shortcut, virtual_currency_name, ad_placement,
             ad_source, ad_platform, vq_ltv_iaa, vq_ltv_iap, ad_id, step, currency, is_first_buy, spent,
             virtual_currency_type, amount, phase, continue_with, continue_times, source, value_in_usd,
             millisecond, start_count, prev_use_booster_count, type, status, map_id, location, screen);

HEXPOUR_ENUM(EventNameEnumForAf, af_ad_view, video_rewarded, show_interstitial, show_video);
HEXPOUR_ENUM(FireBaseDefaultEvent, my_first_open, my_first_game_play, my_first_action, my_first_game_win);
HEXPOUR_ENUM(tavir_log_enum, cmp_impression, cmp_user_consent, cmp_user_do_not_consent);
HEXPOUR_ENUM(UserPropertyName, last_screen, level, mode, continue_with, rwd_count);

HEXPOUR_ENUM(ParameterValue, IntersAds, RewardedAds, ad_break);
HEXPOUR_ENUM(network_connect_type, none, wifi, mobile, other);
HEXPOUR_ENUM(AdsPlatform, applovinmax, googleadmob, ironsource);
HEXPOUR_ENUM(AdTypeLog, undefined, banner, interstitial, native, video, rewarded_video, rewarded, mraid, mrec,
             offer_wall, playable, more_apps, video_interstitial, medium, custom, banner_interstitial,
             app_open, other, native_banner);

// A name, given as a text or as a member of one of the lists above.
struct WireName {
  WireName(const char* name) : text(name) {}
  WireName(std::string_view name) : text(name) {}
  WireName(std::string name) : text(std::move(name)) {}
  WireName(NamedEnum auto member) : text(NameOf(member)) {}

  std::string text;
};

}  // namespace hexpour
