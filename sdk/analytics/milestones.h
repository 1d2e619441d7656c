#pragma once

#include "sdk/analytics/kit_events.h"

namespace hexpour {

// Events that are posted once in an installation, when a level or a count reaches a remotely listed value.
class TavirLogRecursive {
 public:
  static void Log(const TavirLogLevelStart& levelStart);
  static void Log(const TavirLogShowInterstitial& interstitialLog);
  static void LogPaidAd();
};

}  // namespace hexpour
