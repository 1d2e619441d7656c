#pragma once

#include <optional>

#include "sdk/ads/ads_instance.h"
#include "sdk/ads/mediation_service.h"
#include "sdk/kernel/remote/player_pref_remote.h"

namespace hexpour {

// The working adapter: it keeps an ad of every format loaded from the mediation service, tries again after
// failures, and reports what each impression earned.
class AdsInstanceMaxLovin : public AdsInstance {
 public:
  static constexpr std::string_view TestBannerId = "sample-banner";
  static constexpr std::string_view TestNativeBannerId = TestBannerId;
  static constexpr std::string_view TestInterstitialId = "sample-interstitial";
  static constexpr std::string_view TestVideoId = "sample-rewarded";
  static constexpr std::string_view TestOpenId = "sample-app-open";

  explicit AdsInstanceMaxLovin(MediationService& service) : service_(service) {}

  // Starts the service for a known user, without requesting anything.
  void InitializeForUser(const std::string& userId);
  bool IsInitialized() const override { return _initialized; }
  bool IsRemoteActive() const override { return RemotePlatformIs("max"); }
  void OnTrackingYes(bool value) override { service_->SetHasUserConsent(value); }
  void RequestNewAds() override;
  void ShowId() override;
  void ShowDebugger() override {}

  // Resolved at every use, since the remote settings and the player's level may change them.
  virtual std::string BannerId();
  virtual std::string InterstitialId();
  virtual std::string VideoId();
  virtual std::string OpenId();
  virtual std::string NativeBannerId();

  void RequestBanner();
  void CheckShowBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool BannerIsShowing() const override { return _bannerState == AdsState::Showing; }

  void RequestBannerNative();
  void ShowNativeBanner() override;
  void HideNativeBanner() override;
  bool IsNativeReady() const override;

  void RequestInterstitial();
  void ShowInterstitial(bool isOnFocus) override;
  bool IsInterstitialReady() override { return service_->IsReady(AdFormat::interstitial, InterstitialId()); }
  bool IntersIsShowing() const override { return _intersState == AdsState::Showing; }

  void RequestRewardedAd();
  void LoadVideoAds() override {}
  void ShowVideoAds() override;
  bool IsVideoAdsReady() override { return service_->IsReady(AdFormat::rewarded, VideoId()); }
  bool VideoIsShowing() const override { return _videoState == AdsState::Showing; }

  void RequestOpenAds();
  bool ShowOpenAppAds();
  bool IsOpenAppAdsReady() { return service_->IsReady(AdFormat::app_open, OpenId()); }

  // Set by the scene. The remote settings may replace the unit ids.
  std::string sdkKey;
  std::string bannerId, interstitialId, videoId, openId, nativeBannerId;
  std::string bannerId_ios, interstitialId_ios, videoId_ios, openId_ios, nativeBannerId_ios;
  std::vector<std::string> testDeviceIds;
  // Paints black behind the banner.
  bool setBannerBgr = false;
  bool showDebugger = false;
  // Registers this device as a test device.
  bool test = false;

 private:
  struct UnitKeys;
  using Request = void (AdsInstanceMaxLovin::*)();
  // A format's request, this many seconds into a renewal.
  struct Step {
    float at;
    Request request;
  };

  // The wait after a failure doubles from 8 seconds up to two to this power.
  static constexpr int kShortBackOff = 7, kLongBackOff = 8;

  // Counts a failure, and answers how many seconds to wait.
  static int BackOff(int& attempts, int largestPower);
  static void PostLastScreen();

  void StartBackEnd() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnServiceInitialized();
  void ReportConsentOnce();
  std::string UnitId(const UnitKeys& keys, std::optional<PlayerPrefRemoteString>& stored,
                     const std::string& sceneId) const;
  void RequestAfter(float seconds, Request request);
  // Requests every format again, unless a renewal is under way. Says whether it began one.
  bool Renew(std::vector<Step> steps);
  Routine RequestInTurn(std::vector<Step> steps);

  // Each is run once, when the service reports that it is initialised.
  void ListenToBanner();
  void ListenToNativeBanner();
  void ListenToInterstitial();
  void ListenToRewarded();
  void ListenToOpenAds();
  void ListenToRevenue();
  int RetryVideo();

  Ref<MediationService> service_;
  bool _initialized = false;
  std::optional<PlayerPrefRemoteString> playerPrefBannerId, playerPrefInterstitialId,
      playerPrefNativeBannerId, playerPrefOpenId, playerPrefRewardedId;
  // The unit of the banner that exists, if one does.
  std::string lastBannerId;
  // The unit of the medium rectangle that exists, if one does.
  std::string nativeViewId_;
  // The network that supplied the last ad of each format.
  std::string bannerAdapter, nativeAdapter, interstitialAdapter, rewardedAdapter, openAppAdapter;
  AdsState _bannerState{}, _nativeBannerState{}, _intersState{}, _videoState{}, _appOpenAdsState{};
  int _retryBannerAttempt = 0, _retryRewardAttempt = 0, retryIntersAttempt = 0, retryOpenAppAdsAttempt = 0;
  bool _earned = false;
  // Clears VideoOpened after a close, unless the next video has begun by then.
  Pending videoLinger_;
  double _lastTimeFocus = 0;
  // Both a reset and stale ads renew every format; a return after a long absence brings both at once.
  Pending renewal_;
};

}  // namespace hexpour
