#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "engine/device/host.h"
#include "sdk/ads/ads_instance.h"
#include "sdk/analytics/kit_events.h"
#include "sdk/kernel/core/base_service.h"
#include "sdk/kernel/remote/player_pref_remote.h"

namespace hexpour {

class LoadingTransition;

// The kit's ad service, reached through Kernel::Resolve. It decides when an advertisement may be shown, and
// leaves the showing to the adapters on its node.
//
// The actions that it is given run later, so they should hold what they need by Ref.
class AdsManager : public BaseService {
 public:
  // Rewarded videos. The action runs once if the video is watched to its end, and otherwise never; nothing
  // happens unless IsVideoAdsReady.
  void ShowVideoAds(Action rewardedAction, const std::string& placementName,
                    const std::vector<LogParameter>& logs = {});
  void ShowVideoAds(Action rewardedAction, std::optional<TavirLogVideoRewarded> log);
  bool IsVideoAdsReady() const { return FirstReady(&AdsInstance::IsVideoAdsReady); }
  bool IsVideoShowing() const { return FirstReady(&AdsInstance::VideoIsShowing); }
  void AddOnVideoLoaded(Object& owner, std::function<void(bool)> setActiveAds);
  virtual void SetRewardedLogName(const std::optional<TavirLogVideoRewarded>& log);

  // Interstitials. `actionAfterAds` runs exactly once: at once if the request is refused, which answers
  // false, and otherwise when the advertisement has gone.
  bool ShowInterstitial(TavirLogShowInterstitial log, bool isOnFocus, bool conditionLevel,
                        Action actionAfterAds, int loadingIndex = 0);
  bool ShowInterstitial(const std::string& placementName, bool isOnFocus, int level,
                        const std::vector<LogParameter>& logs = {});
  // The gate: the adapter to show on, or none after logging why.
  AdsInstance* IsInterstitialAdsValid(int level, bool conditionLevel);
  bool CheckConditionTimeGap(int level) const;
  // These two do not ask the gate.
  AdsInstance* GetInterstitialAds() const;
  bool IsInterstitialAdsReady() const { return GetInterstitialAds(); }
  bool IsIntersShowing() const { return FirstReady(&AdsInstance::IntersIsShowing); }
  void ShowIntersOnFocus();
  // A subclass may veto every interstitial, or the one on returning to the application.
  virtual bool CustomValid() { return true; }
  virtual bool OnApplicationFocusValid() { return true; }

  // The banner. A wish to show or hide it holds for one that has yet to load.
  void ShowBanner();
  void HideBanner();
  void CheckShowBanner();
  void StartEnableBanner();
  void RequestBannerForce();
  void DestroyBanner() { TellReady(&AdsInstance::DestroyBanner); }
  void HideNative() { TellReady(&AdsInstance::HideNativeBanner); }
  void SwitchBanner(bool toNative);
  bool IsBannerShowing() const { return FirstReady(&AdsInstance::BannerIsShowing); }

  // The no-ads grant ends every format but the rewarded video.
  virtual bool IsNoAds() const { return NoAds(); }
  virtual void EnableNoAds();
  void DisableNoAds();
  void ClearAds() { TellReady(&AdsInstance::RequestNewAds); }

  // Start-up and consent.
  bool Initialized() const override;
  void Register() override;
  bool CalculateWaitConsent() const;
  void ForceConsenReady() { ConsentReady = true; }
  void LoadGdpr();
  void AskAtt() { CheckShowLogAtt("CALL", "call"); }
  void CheckShowLogAtt(const std::string& action, const std::string& status);
  Routine WaitCheckAtt() { co_return; }

  // The active adapter of exactly this class, or none.
  template <class T>
  T* Resolve() const {
    const auto found = _screenContainer.find(typeid(T));
    return found == _screenContainer.end() ? nullptr : static_cast<T*>(found->second.Get());
  }

  // For the test panels.
  void EnableTestAdsThenClearAds();
  void ShowAdsIds() { TellReady(&AdsInstance::ShowId); }
  void ShowDebugInspector();
  void test() const { LogError("{}", BaseService::Initialized()); }

  // Kept between runs.
  static bool NoAds();
  static void SetNoAds(bool noAds);
  static int PlayTimesOrLevel();
  static void SetPlayTimesOrLevel(int value);

  // Shared with the adapters for one run.
  static bool showBannerOnLoad() { return Shared().showBannerOnLoad; }
  static void SetShowBannerOnLoad(bool show) { Shared().showBannerOnLoad = show; }
  static bool NotShowBanner() { return Shared().NotShowBanner; }
  static void SetNotShowBanner(bool notShow) { Shared().NotShowBanner = notShow; }
  static float BannerHeight() { return Shared().BannerHeight; }
  static void SetBannerHeight(float height) { Shared().BannerHeight = height; }
  // Seconds of grace after the game itself sent the player to another application.
  static int AppLeaving() { return Shared().AppLeaving; }
  static void SetAppLeaving(int seconds) { Shared().AppLeaving = seconds; }
  static bool VideoOpened() { return Shared().VideoOpened; }
  static void SetVideoOpened(bool opened) { Shared().VideoOpened = opened; }
  static bool OpenAdsOrInterstitialOpened() { return Shared().OpenAdsOrInterstitialOpened; }
  static void SetOpenAdsOrInterstitialOpened(bool opened) { Shared().OpenAdsOrInterstitialOpened = opened; }
  static bool BannerOpened() { return Shared().BannerOpened; }
  static void SetBannerOpened(bool opened) { Shared().BannerOpened = opened; }
  static bool IsAdsOpened() { return VideoOpened() || OpenAdsOrInterstitialOpened() || BannerOpened(); }
  static void FakeLastTimeShowBanner() { Shared()._lastTimeShowInters = Time().Now(); }
  // The interstitial on returning to the application was refused.
  static Signal<bool>& OnInterstitialAdsNotShow() { return Shared().OnInterstitialAdsNotShow; }

  // Counts AppLeaving down.
  static Routine WaitForShopClosed();
  // Each clears its flag after three seconds.
  static Routine WaitForBannerOpenedFalse();
  static Routine WaitForVideoOpenedFalse();
  static Routine WaitForInterstitialOpenedFalse();

  // Set by the scene.
  bool waitConsentForm = false;
  bool inFocusIntersLevelCondition = true;
  // Seconds of play, over all runs, before an installation's first interstitial.
  int countDownFirstTime = 0;

  bool ValidTimePlayShowAds = false;
  // Every active adapter has reported, and all of them had consent.
  bool TrueInitialized = false;
  bool ConsentReady = false;
  bool isVideoReady = false;
  double TimeStartVideo = 0, TimeStartInters = 0;

  BaseAction<> onReady, onVideoRewarded, onPaidAdEvent;
  BooleanAction onVideoLoaded, onBannerShow, onInterstitialShow;

 protected:
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  struct SharedState {
    bool showBannerOnLoad = true;
    bool NotShowBanner = false;
    float BannerHeight = 0;
    int AppLeaving = 0;
    bool countingDown = false;
    bool VideoOpened = false;
    bool OpenAdsOrInterstitialOpened = false;
    bool BannerOpened = false;
    double _lastTimeShowInters = -999;
    Signal<bool> OnInterstitialAdsNotShow;
  };

  // What is owed for the video that was last put on the screen.
  struct VideoRequest {
    Action _rewardedAction;
    std::optional<TavirLogVideoRewarded> _videoLog;
  };

  static SharedState& Shared();
  static double SinceLastShow() { return Time().Now() - Shared()._lastTimeShowInters; }

  AdsInstance* FirstReady(auto query) const {
    for (AdsInstance* adapter : _readyAdsInstances) {
      if ((adapter->*query)()) return adapter;
    }
    return nullptr;
  }

  void TellReady(void (AdsInstance::*order)());

  std::vector<Ref<AdsInstance>> ChooseAdapters();
  void SetUpAdapters();
  void CheckInitialized(int index);
  Routine CountDownToFirstInterstitial();

  void ReportMissingInterstitial();
  Routine ShowBehindCurtain(Ref<LoadingTransition> curtain, Action show, Action actionAfterAds,
                            int loadingIndex);
  void ShowInterstitialOn(AdsInstance& adapter, TavirLogShowInterstitial log, bool isOnFocus);
  void PayForVideo();

  bool ReturnEarnsInterstitial();
  void CountDownAppLeaving();

  std::optional<PlayerPrefRemoteString> mediation_platform;
  IntAction _onAnAdsInstanceInitialized;
  // The active adapters, and those of them that have reported, in the order that they did.
  std::vector<Ref<AdsInstance>> _adsInstances, _readyAdsInstances;
  std::map<std::type_index, Ref<AdsInstance>> _screenContainer;

  std::optional<VideoRequest> unpaidVideo_;
  double _lastTimeFailed = 0;
  double _applicationOutTime = 0;
  UtcTime _lastOutFocusTime;
};

}  // namespace hexpour
