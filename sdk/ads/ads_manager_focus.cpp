// What happens when the player leaves the application and comes back.
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {
namespace {

// Seconds of game time since launch.
constexpr double kEarliestInterstitial = 3;
constexpr double kEarliestConsentForm = 30;

constexpr double kLongestAbsence = 1800;
constexpr int kShortestAbsence = 10;  // unless the remote settings say otherwise
constexpr float kShowDelay = 0.1f;
constexpr float kOpenedLinger = 3;

}  // namespace

// Pause and loss of focus both stamp the time of leaving; the later one counts for the length of
// the absence.
void AdsManager::OnApplicationPause(bool pauseStatus) {
  UIDebugLog::Log0(TrueOrFalse(pauseStatus), false, LogType::Service);
  if (pauseStatus) _applicationOutTime = Time().RealNow();
}

void AdsManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) Time().SetScale(1);
  UIDebugLog::Log0(TrueOrFalse(hasFocus), false, LogType::Service);
  // Runs on losing focus as well as on gaining it, and before the check of Initialized, which may
  // itself be waiting for consent.
  if (Time().Now() > kEarliestConsentForm) LoadGdpr();
  if (!hasFocus) {
    _lastOutFocusTime = Device().UtcNow();
    _applicationOutTime = Time().RealNow();
    return;
  }
  if (!Initialized()) return;
  if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::turn_off_focus_ads)) {
    LogAds("RemoteConfigKey.turn_off_focus_ads.GetValueBoolean()True");
    // ShowIntersOnFocus, which otherwise starts this countdown, is not reached on this path.
    CountDownAppLeaving();
  } else if (ReturnEarnsInterstitial()) {
    After(kShowDelay, [this] { ShowIntersOnFocus(); });
  }
}

// Each refusal through the helper also ends the grace in AppLeaving. The subclass veto returns
// directly and leaves the grace as it is.
bool AdsManager::ReturnEarnsInterstitial() {
  const auto refuse = [](std::string_view reason) {
    SetAppLeaving(0);
    LogAds("Show inters fail :{}", reason);
    return false;
  };
  // Whole seconds, rounded down: with a limit of 60, an absence of 60.9 seconds keeps the loaded
  // advertisements and one of 61 drops them.
  const auto unfocused = std::chrono::floor<std::chrono::seconds>(Device().UtcNow() - _lastOutFocusTime);
  if (FireBaseController::FireBaseRemoteReady() &&
      unfocused.count() > RemoteConfigHelper::GetValueInt(RemoteConfigKey::seconds_to_dispose_ads, 0)) {
    // The loaded advertisements are dropped and requested anew, so this return shows none.
    ClearAds();
    return refuse("Dispose all ads");
  }
  if (!Kernel::IsReady()) return refuse(" Kernel not ready");
  if (Time().Now() < kEarliestInterstitial) return refuse(" Time too soon < 3s");
  if (!OnApplicationFocusValid()) {
    LogAds("Show inters fail : OnApplicationFocusValid is False");
    return false;
  }
  // Both bounds are inclusive. With the default minimum, 9.9 seconds is refused, while 10 and 1800
  // pass.
  const double absence = Time().RealNow() - _applicationOutTime;
  if (absence > kLongestAbsence) {
    _applicationOutTime = Time().RealNow();
    return refuse(" _applicationOutTime too long");
  }
  if (absence < RemoteConfigHelper::GetValueInt(RemoteConfigKey::min_seconds_out_focus, kShortestAbsence)) {
    return refuse(" _applicationOutTime too short");
  }
  return true;
}

void AdsManager::ShowIntersOnFocus() {
  const bool shown = ShowInterstitial(TavirLogCreator::CreateDefaultLogInterstitial("on_focus"),
                                      /*isOnFocus=*/true, inFocusIntersLevelCondition, nullptr);
  if (!shown) OnInterstitialAdsNotShow().Raise(true);
  // After the attempt, so that a countdown begun here takes its first second off only once the
  // request has been decided.
  CountDownAppLeaving();
  if (BannerOpened()) StartRoutine(WaitForBannerOpenedFalse());
}

// The flag keeps a second routine from starting, which would run the grace down at double speed.
void AdsManager::CountDownAppLeaving() {
  if (AppLeaving() > 0 && !Shared().countingDown) StartRoutine(WaitForShopClosed());
}

// Takes a second off before each wait: from 5 it drops to 4 at once, reaches 0 after four seconds
// and ends after five. A value set meanwhile is picked up by the running loop, and 0 ends it at
// the next check.
Routine AdsManager::WaitForShopClosed() {
  Shared().countingDown = true;
  while (AppLeaving() > 0) {
    SetAppLeaving(AppLeaving() - 1);
    co_await Seconds(1);
  }
  Shared().countingDown = false;
}

Routine AdsManager::WaitForBannerOpenedFalse() {
  co_await Seconds(kOpenedLinger);
  SetBannerOpened(false);
}

Routine AdsManager::WaitForVideoOpenedFalse() {
  co_await Seconds(kOpenedLinger);
  SetVideoOpened(false);
}

Routine AdsManager::WaitForInterstitialOpenedFalse() {
  co_await Seconds(kOpenedLinger);
  SetOpenAdsOrInterstitialOpened(false);
}

}  // namespace hexpour
