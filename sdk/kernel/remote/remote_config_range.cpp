#include "sdk/kernel/remote/remote_config_range.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/run.h"

namespace hexpour {
namespace {

const RemoteRange* RangeOf(std::string_view key) {
  const auto* found = std::ranges::find(kRemoteRanges, key, &RemoteRange::key);
  return found == std::end(kRemoteRanges) ? nullptr : found;
}

// The last value of each key that was said to be out of its span: a value is read often, and as either type.
using Reported = std::map<std::string, double, std::less<>>;

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

template <class T>
T Clamp(std::string_view key, T value) {
  const RemoteRange* range = RangeOf(key);
  if (!range) return value;
  const auto lowest = static_cast<T>(range->lowest), highest = static_cast<T>(range->highest);
  // Not a number lies between no two ends, and is taken as the lowest.
  const T sound = std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
  if (sound == value) return value;
  const auto seen = static_cast<double>(value);
  if (auto [last, added] = PerRun<Reported>().try_emplace(std::string(key), seen);
      added || !Same(std::exchange(last->second, seen), seen)) {
    LogWarning("The remote value {} = {} is out of range, and is taken as {}", key, value, sound);
  }
  return sound;
}

}  // namespace

double InRemoteRange(std::string_view key, double value) { return Clamp(key, value); }
int64_t InRemoteRange(std::string_view key, int64_t value) { return Clamp(key, value); }

}  // namespace hexpour
