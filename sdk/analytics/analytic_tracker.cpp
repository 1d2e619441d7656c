/*
 * Turns one paid impression into an analytics report, an attribution report and an addition to a
 * stored running total. LogRevenue drives all three in that order, and the two halves can also be
 * called alone, in which case the total stays as it was. The ready flag and the latest placements
 * are shared static state, written by other classes and read when revenue is reported.
 */
#include "sdk/analytics/analytic_tracker.h"

#include "engine/device/preferences.h"
#include "engine/run.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/analytics/tracking_helper.h"
#include "sdk/kernel/logging/ui_debug_log.h"

namespace hexpour {
namespace {

// Both the preference and the user property.
constexpr char kLifetimeValue[] = "vq_ltv_iaa";

// Starts as not ready with both placements empty, so revenue reported before an ad request carries
// an empty placement.
struct TrackerState {
  bool ready = false;
  std::string interstitialPlacement, rewardedPlacement;
};

}  // namespace

bool TavirAnalyticTracker::FirebaseReady() { return PerRun<TrackerState>().ready; }
void TavirAnalyticTracker::SetFirebaseReady(bool ready) { PerRun<TrackerState>().ready = ready; }

// Returned by reference: the code that requests an ad assigns the placement through it, and
// revenue reports read it back later.
std::string& TavirAnalyticTracker::InterstitialLogName() {
  return PerRun<TrackerState>().interstitialPlacement;
}
std::string& TavirAnalyticTracker::RewardedLogPlacement() { return PerRun<TrackerState>().rewardedPlacement; }

float TavirAnalyticTracker::vq_ltv_iaa() { return Prefs().GetFloat(kLifetimeValue); }

void TavirAnalyticTracker::Set_vq_ltv_iaa(float value) {
  // An unchanged total is neither sent nor stored, so an impression with revenue 0 stops here.
  if (value == vq_ltv_iaa()) return;
  FireBaseController::SetUserProperty(kLifetimeValue, fmt::format("{}", value));
  // Stored even when the user property was dropped because analytics is unavailable. The next
  // change that gets through sends the whole total, so nothing has to be resent.
  Prefs().SetFloat(kLifetimeValue, value);
}

void TavirAnalyticTracker::LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                      const std::string& precision, AdTypeLog adType,
                                      const OptionalText& fb_instance_id, const std::string& placement,
                                      const std::string& currencyCode) {
  const std::string format(NameOf(adType));
  LogFirebaseRevenue(platform, adapter, revenue, precision, format, fb_instance_id, placement, currencyCode);
  // The attribution half ignores its instance id, hence the nullopt.
  LogAppsFlyerAdRevenue(platform, adapter, revenue, format, std::nullopt, placement, currencyCode);
  Set_vq_ltv_iaa(vq_ltv_iaa() + static_cast<float>(revenue));
}

void TavirAnalyticTracker::LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter,
                                              double revenue, const std::string& precision,
                                              const std::string& adType, const OptionalText& fb_instance_id,
                                              const std::string& placement, const std::string& currencyCode) {
  // Separate from the dependency status: the flag is set during InitializeFirebase, after the
  // first events have been logged.
  if (!FirebaseReady()) return;
  // The same revenue goes out in two scales: 0.0025 becomes valuemicros 2500 and value 0.0025, the
  // latter narrowed to float and widened again.
  const std::vector<Parameter> parameters = {
      {"valuemicros", revenue * 1'000'000},
      {"value", double{static_cast<float>(revenue)}},
      {"currency", currencyCode},
      {"precision", precision},
      {"ad_format", adType},
      {"fb_instance_id", fb_instance_id},
      {"ad_placement", placement},
      {"ad_source", TavirTrackingHelper::GetNetworkName(adapter, platform)},
      {"ad_platform", std::string(NameOf(platform))},
  };
  // Both events carry the same parameters, so adding up revenue across the two names would count
  // each impression twice.
  Clients().analytics->LogEvent("paid_ad_impression", parameters);
  Clients().analytics->LogEvent("ad_impression", parameters);
}

void TavirAnalyticTracker::LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter,
                                                 double revenue, const std::string& adType,
                                                 const OptionalText& /*firebase_instance_id*/,
                                                 const std::string& placement,
                                                 const std::string& currencyCode) {
  UIDebugLog::Log(
      fmt::format("varnel logAdRevenue adapter:{},platform:{},revenue{}", adapter, NameOf(platform), revenue),
      false, LogType::Service);
  // The format fills both ad_type and ad_unit, and the placement is repeated as the segment. No ad
  // unit id is passed down to this method.
  Clients().attribution->LogAdRevenue({
      .network = TavirTrackingHelper::GetNetworkName(adapter, platform),
      .mediationNetwork = GetNetworkType(platform),
      .revenue = revenue,
      .currency = currencyCode,
      .details = {{"af_quantity", "1"},
                  {"ad_type", adType},
                  {"ad_unit", adType},
                  {"placement", placement},
                  {"segment", placement}},
  });
}

int TavirAnalyticTracker::GetNetworkType(AdsPlatform platform) {
  switch (platform) {
    case AdsPlatform::applovinmax: return 4;
    case AdsPlatform::googleadmob: return 1;
    case AdsPlatform::ironsource: return 3;
  }
  // Reached only by a value outside the cases above, so a new platform needs its own case before
  // its revenue can be reported.
  throw std::out_of_range("platform");
}

}  // namespace hexpour
