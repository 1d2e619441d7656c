#pragma once

#include "sdk/analytics/kit_events.h"

namespace hexpour {

// Adds one to a stored count, and gives it. It stops at the integer limit.
int RaisedCount(std::string_view key);

// Events that are posted once in an installation, when a level or a count reaches a remotely listed value.
class TavirLogRecursive {
 public:
  static void Log(const TavirLogLevelStart& levelStart);
  static void Log(const TavirLogShowInterstitial& interstitialLog);
  static void LogPaidAd();
};

}  // namespace hexpour
