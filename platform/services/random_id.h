#pragma once

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/device/host.h"
#include "engine/device/preferences.h"

namespace hexpour {

// Thirty-two hexadecimal digits.
inline std::string RandomId() {
  const uint64_t high = Random(Device().NewSeed()).Next();
  return fmt::format("{:016x}{:016x}", high, Random(Device().NewSeed()).Next());
}

// The id under a preference key, made when it is first asked for.
inline std::string KeptId(std::string_view key) {
  if (Prefs().GetString(key).empty()) Prefs().SetString(key, RandomId());
  return Prefs().GetString(key);
}

}  // namespace hexpour
