// Start-up, unit ids, and what all formats share.
#include "sdk/ads/mediation_adapter.h"

#include "engine/device/preferences.h"
#include "sdk/ads/ads_log.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/analytics/kit_events.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {
namespace {

using enum RemoteConfigKey;
using Adapter = AdsInstanceMaxLovin;

// The presence of this key marks the consent report as done. Renaming it would make every existing
// player report once more.
constexpr std::string_view kConsentReportedKey = "TRACKING_GDPR_FIREBASE_MAX";
constexpr float kConsentReportDelay = 3;
constexpr const char* kTeamTestDevice = "4e8a1c52-7b3d-4f60-9a21-c5d7e0b6f318";
// Ads that have waited this many seconds are taken to be stale.
constexpr double kShelfLife = 1800;

}  // namespace

// Where the unit id of a format may come from.
struct Adapter::UnitKeys {
  std::string_view sample;
  // The remote settings to consult, in falling order of preference. UnitId walks them in this
  // order.
  RemoteConfigKey pam, byLevel, stored;
};

// In test mode the service is not initialised until the advertising id has come back, because the
// test devices are set before the initialisation. Otherwise it starts at once.
void Adapter::StartBackEnd() {
  SetConsentReady(true);
  // Subscribed before either path initialises the service, so that the event cannot be missed.
  service_->initialized.Subscribe(*this, [this] { OnServiceInitialized(); });
  service_->SetSdkKey(sdkKey);
  service_->SetUserId("USER_ID");
  if (!test) return service_->Initialize();
  // The callback holds the service and not the adapter, so it touches no member of this object
  // when it comes in later.
  service_->RequestAdvertisingId([service = service_](const AdvertisingId& device) {
    LogInfo("Advertising id {} {} {}", device.id, TrueOrFalse(device.trackingEnabled), device.error);
    service->SetTestDevices({device.id, kTeamTestDevice});
    service->Initialize();
  });
}

void Adapter::InitializeForUser(const std::string& userId) {
  service_->SetSdkKey(sdkKey);
  service_->SetUserId(userId);
  service_->Initialize();
}

void Adapter::OnServiceInitialized() {
  // A repeated report from the service ends here. A second round of subscriptions would double
  // every handler, and one failed load would then start two retries. The flag also has to be set
  // before the requests below, as both banner requests refuse to run without it.
  if (std::exchange(_initialized, true)) return;
  // Also for a format that is not wanted now: the no-ads flag and the remote settings may change.
  ListenToBanner();
  ListenToNativeBanner();
  ListenToInterstitial();
  ListenToRewarded();
  ListenToOpenAds();
  ListenToRevenue();
  InitializedEvent->Action().Raise(_index);

  RequestBanner();
  RequestAfter(1, &Adapter::RequestBannerNative);
  RequestAfter(1, &Adapter::RequestInterstitial);
  RequestAfter(1, &Adapter::RequestRewardedAd);
  // Both conditions are read when the second has passed, not now. The id is tested here because
  // RequestOpenAds loads whatever id it gets, even an empty one.
  After(1, [this] {
    if (!OpenId().empty() && RemoteConfigHelper::GetValueBoolean(show_app_open_ads)) RequestOpenAds();
  });
  ReportConsentOnce();
  if (showDebugger) service_->ShowMediationDebugger();
}

void Adapter::ReportConsentOnce() {
  if (Prefs().HasKey(kConsentReportedKey)) return;
  // Written before the delayed report, so the report is scheduled once for as long as the
  // preferences are kept.
  Prefs().SetInt(kConsentReportedKey, 1);
  After(kConsentReportDelay, [this] {
    TavirLogGDPR log;
    log.status = service_->HasUserConsent() ? "true" : "false";
    log.Post();
  });
}

// If a renewal is already under way, the method leaves before it marks the ads as failed or raises
// any event. The formats are spread over three seconds instead of being loaded together.
void Adapter::RequestNewAds() {
  showBanner = false;
  if (!Renew({{1, &Adapter::RequestBannerNative},
              {1, &Adapter::RequestBanner},
              {2, &Adapter::RequestInterstitial},
              {3, &Adapter::RequestRewardedAd}})) {
    return;
  }
  // The earliest step waits one second, so these marks are in place before any request sets its
  // own state to Requesting. A step at 0 could have its state overwritten here.
  _bannerState = _nativeBannerState = _intersState = _videoState = AdsState::Failed;
  VideoLoaded->Action().Raise(false);
  LogAds("IeRequestNativeBanner");
  FireBaseController::LogEvent("RequestNewAds");
}

void Adapter::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  // The time is measured from one gain of focus to the next and is stored at each gain, even when
  // nothing is renewed. Gains at 100 and 1900 seconds are 1800 apart, which is not yet stale; a
  // second more would be.
  if (Time().RealNow() - std::exchange(_lastTimeFocus, Time().RealNow()) <= kShelfLife) return;
  // Every adapter on the manager's node hears of the focus, whether it was chosen or not.
  if (!_initialized) return;
  // After every handler of this focus: should the manager dispose of the ads, its renewal is the one.
  After(RealSeconds(0), [this] {
    // The answer is ignored: false means that a reset in the meantime has begun its own renewal,
    // which covers the same formats.
    Renew({{0, &Adapter::RequestBanner},
           {2, &Adapter::RequestBannerNative},
           {2, &Adapter::RequestInterstitial},
           {3, &Adapter::RequestRewardedAd}});
  });
}

void Adapter::RequestAfter(float seconds, Request request) {
  After(seconds, [this, request] { (this->*request)(); });
}

// The pending routine serves as the lock, so two renewals never overlap and no format is requested
// twice by them.
bool Adapter::Renew(std::vector<Step> steps) {
  if (renewal_.IsPending()) return false;
  renewal_ = StartRoutine(RequestInTurn(std::move(steps)));
  return true;
}

// The steps come in the order of their times.
Routine Adapter::RequestInTurn(std::vector<Step> steps) {
  float now = 0;
  for (const auto& [at, request] : steps) {
    // The wait is the difference from the step before. For steps at 0, 2, 2 and 3, the first runs
    // at once, the second waits 2 seconds, the third does not wait and the fourth waits 1. A step
    // out of order would run without waiting.
    if (at > now) co_await Seconds(at - std::exchange(now, at));
    (this->*request)();
  }
}

// The count is raised first and then held between 3 and the largest power. From 0 with a power of
// 7, the waits are 8, 8, 8, 16, 32, 64 and then 128 seconds for each further failure.
int Adapter::BackOff(int& attempts, int largestPower) { return 1 << std::clamp(++attempts, 3, largestPower); }

void Adapter::PostLastScreen() { TavirLogLastScreenView().Post(); }

void Adapter::ListenToRevenue() {
  // The network and the placement are read when the revenue comes in.
  const auto report = [this](AdFormat format, AdTypeLog type, const std::string& network, auto placement) {
    // The name is captured by reference, so the argument has to be a member of this adapter; a
    // temporary string would be gone by the time an impression pays.
    service_->events[format].revenuePaid.Subscribe(*this, [type, &network, placement](const AdInfo& ad) {
      const auto* analytics = Kernel::Resolve<FireBaseController>();
      // The instance id is left out if the analytics controller cannot be resolved; the revenue is
      // logged all the same.
      TavirAnalyticTracker::LogRevenue(AdsPlatform::applovinmax, network, ad.revenue, ad.revenuePrecision,
                                       type, analytics ? analytics->FirebaseInstanceId() : std::nullopt,
                                       placement(), "USD");
    });
  };
  const auto interstitialPlacement = &TavirAnalyticTracker::InterstitialLogName;
  report(AdFormat::banner, AdTypeLog::banner, bannerAdapter, [] { return "banner"; });
  report(AdFormat::mrec, AdTypeLog::mrec, nativeAdapter, [] { return "native_banner"; });
  report(AdFormat::interstitial, AdTypeLog::interstitial, interstitialAdapter, interstitialPlacement);
  // App-open ads have no placement name of their own and are logged under the latest
  // interstitial's.
  report(AdFormat::app_open, AdTypeLog::app_open, openAppAdapter, interstitialPlacement);
  report(AdFormat::rewarded, AdTypeLog::rewarded, rewardedAdapter,
         &TavirAnalyticTracker::RewardedLogPlacement);
}

// Test ads override everything. Next comes the pam id if that setting is enabled and not empty,
// and then the id by level, with the stored one handed in beside it.
std::string Adapter::UnitId(const UnitKeys& keys, std::optional<PlayerPrefRemoteString>& stored,
                            const std::string& sceneId) const {
  if (testAds) return std::string(keys.sample);
  // Created at first use and kept, so only the scene id of the first call goes into it.
  if (!stored) stored.emplace(keys.stored, sceneId);
  if (RemoteConfigHelper::GetValueBoolean(enabled_pam)) {
    if (std::string id = RemoteConfigHelper::GetValueString(keys.pam, false); !id.empty()) return id;
  }
  return RemoteConfigController::Instance()->GetValueByLevel(keys.byLevel, stored->DefaultValueWhenEmpty());
}

std::string Adapter::BannerId() {
  // The braces fill UnitKeys by position: sample, pam, byLevel, stored. The last three share one
  // type, so swapping two of them would compile and pick the wrong id.
  return UnitId({TestBannerId, pam_max_banner_id, by_level_condition_max_banner_id, max_banner_ad_id},
                playerPrefBannerId, bannerId);
}

std::string Adapter::InterstitialId() {
  return UnitId(
      {TestInterstitialId, pam_max_interstitial_id, by_level_condition_max_interstitial_id, max_inter_ad_id},
      playerPrefInterstitialId, interstitialId);
}

std::string Adapter::VideoId() {
  return UnitId({TestVideoId, pam_max_rewarded_id, by_level_condition_max_rewarded_id, max_rewarded_ad_id},
                playerPrefRewardedId, videoId);
}

std::string Adapter::OpenId() {
  return UnitId({TestOpenId, pam_max_open_id, by_level_condition_max_open_id, max_open_ad_id},
                playerPrefOpenId, openId);
}

std::string Adapter::NativeBannerId() {
  return UnitId(
      {TestNativeBannerId, pam_max_native_id, by_level_condition_max_native_id, max_native_banner_ad_id},
      playerPrefNativeBannerId, nativeBannerId);
}

void Adapter::ShowId() {
  for (const std::string& id : {InterstitialId(), VideoId(), OpenId(), NativeBannerId()}) {
    // Only the last six characters are shown, enough to tell the units apart on the screen.
    UIDebugLog::Log0(GetLast(id, 6), false, LogType::Ads);
  }
}

}  // namespace hexpour
