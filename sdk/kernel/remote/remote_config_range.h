#pragma once

#include <climits>
#include <cstdint>
#include <string_view>

namespace hexpour {

// The sensible span of a number read from the remote settings. A value outside it is taken as the nearer
// end, so that no setting can hold play up for ever or turn a rule inside out.
struct RemoteRange {
  std::string_view key;
  double lowest, highest;
};

// The top of a level gate or of a wait between two advertisements. Levels go on past the last file, and a
// long wait only shows fewer advertisements, so a large value means later or never: it is kept, up to what a
// 32-bit comparison holds.
inline constexpr double kRemoteNoLimit = INT32_MAX;

// Every delay, duration, interval and level that is read, in seconds and level numbers. The lists of
// milestones are not here: an entry out of reach is never met, and a clamped one would be met at a count that
// nobody chose.
inline constexpr RemoteRange kRemoteRanges[] = {
    // Levels from which a feature begins.
    {.key = "start_level_show_interstitial", .lowest = 0, .highest = kRemoteNoLimit},
    {.key = "start_level_show_ad_break", .lowest = 0, .highest = kRemoteNoLimit},
    {.key = "game_play_level_pass_to_rate", .lowest = 0, .highest = kRemoteNoLimit},
    // Seconds between two advertisements; a break of 0 turns break advertisements off.
    {.key = "interstitial_time_gap", .lowest = 0, .highest = kRemoteNoLimit},
    {.key = "by_level_condition_interstitial_time_gap", .lowest = 0, .highest = kRemoteNoLimit},
    {.key = "time_ad_break", .lowest = 0, .highest = kRemoteNoLimit},
    // Seconds between two looks at the network; 0 stops looking.
    {.key = "check_internet_time_gap", .lowest = 0, .highest = 3600},
    // Seconds away from the game.
    {.key = "min_seconds_out_focus", .lowest = 0, .highest = 30 * 60},
    {.key = "seconds_to_dispose_ads", .lowest = 0, .highest = 24 * 3600},
    // Seconds that the curtain of an advertisement holds play.
    {.key = "delay_after_in_load_before_ads", .lowest = 0, .highest = 3},
    {.key = "delay_after_ads_to_action", .lowest = 0, .highest = 3},
};

// The value brought into the span of its key, if the key has one. Says in the log, once for each value
// in a run, that a value was out of its span.
double InRemoteRange(std::string_view key, double value);
int64_t InRemoteRange(std::string_view key, int64_t value);

}  // namespace hexpour
