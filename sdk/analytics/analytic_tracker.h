#pragma once

#include <string>

#include "sdk/analytics/clients.h"
#include "sdk/analytics/names.h"

namespace hexpour {

// Whether analytics is ready, and what advertisements have earned.
class TavirAnalyticTracker {
 public:
  static bool FirebaseReady();
  static void SetFirebaseReady(bool ready);

  // The placements of the latest interstitial and rewarded requests.
  static std::string& InterstitialLogName();
  static std::string& RewardedLogPlacement();

  // All advertisement revenue since installation.
  static float vq_ltv_iaa();
  static void Set_vq_ltv_iaa(float value);

  // Reports one paid impression to both services, and adds it to the lifetime value.
  static void LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                         const std::string& precision, AdTypeLog adType, const OptionalText& fb_instance_id,
                         const std::string& placement, const std::string& currencyCode);
  // The analytics half, which is skipped until that service is ready.
  static void LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                 const std::string& precision, const std::string& adType,
                                 const OptionalText& fb_instance_id, const std::string& placement,
                                 const std::string& currencyCode);
  // The attribution half.
  static void LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                    const std::string& adType, const OptionalText& firebase_instance_id,
                                    const std::string& placement, const std::string& currencyCode);
  // The attribution service's code for a mediation platform.
  static int GetNetworkType(AdsPlatform platform);
};

}  // namespace hexpour
