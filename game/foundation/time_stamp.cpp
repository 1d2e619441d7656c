/*
 * Turns second-precise UTC time points into fixed-width text and back, and does date arithmetic on
 * such texts. The helpers that take stamps parse them with ReadStamp first, so a malformed text
 * enters a sum as the start of year 1 instead of raising an error.
 */
#include "game/foundation/time_stamp.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include <fmt/core.h>

namespace hexpour {

namespace chrono = std::chrono;

std::string WriteStamp(StampTime time) {
  // Rounding down, not towards zero, keeps the time of day non-negative for moments before 1970.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

StampTime ReadStamp(std::string_view stamp) {
  constexpr StampTime kEarliest = chrono::sys_days(chrono::year(1) / 1 / 1);
  // With 20 characters guaranteed, the fixed offsets below stay inside the text.
  if (stamp.size() != std::size("2026-01-05T12:00:00Z") - 1) return kEarliest;
  const auto field = [stamp](size_t at, size_t length) {
    // Stays 0 if no number can be parsed.
    uint16_t value = 0;
    std::from_chars(&stamp[at], &stamp[at + length], value);
    return int{value};
  };
  const auto date = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
  if (!date.ok()) return kEarliest;
  // Excess rolls over: 12:75:00 becomes 13:15:00, which no longer matches the text.
  const StampTime time =
      chrono::sys_days(date) + chrono::seconds(field(11, 2) * 3600 + field(14, 2) * 60 + field(17, 2));
  // Whatever is amiss in the text does not survive being written again.
  return WriteStamp(time) == stamp ? time : kEarliest;
}

std::string StampAfter(std::string_view stamp, int seconds) {
  return WriteStamp(ReadStamp(stamp) + chrono::seconds(seconds));
}

int SecondsBetween(std::string_view from, std::string_view to) {
  // An empty `from` lies some 64 billion seconds back and gives INT_MAX.
  return static_cast<int>(std::clamp<int64_t>((ReadStamp(to) - ReadStamp(from)).count(), INT_MIN, INT_MAX));
}

int DaysBetween(std::string_view from, std::string_view to) {
  // Counts whole 24-hour spans: 47 hours make 1.
  return static_cast<int>(chrono::duration_cast<chrono::days>(ReadStamp(to) - ReadStamp(from)).count());
}

bool IsSameDay(std::string_view a, std::string_view b) {
  // Compares UTC dates, so two seconds across midnight are different days.
  return chrono::floor<chrono::days>(ReadStamp(a)) == chrono::floor<chrono::days>(ReadStamp(b));
}

int SecondsLeft(std::string_view start, int period, std::string_view now) {
  // The period must not be negative, or the clamp's bounds cross.
  return period - std::clamp(SecondsBetween(start, now), 0, period);
}

}  // namespace hexpour
