#pragma once

#include <vector>

#include "sdk/ads/ads_instance.h"

namespace hexpour {

// An adapter without a back-end: it is ready as soon as it is set up, and has nothing to show.
class IdleAdsInstance : public AdsInstance {
 public:
  bool IsInitialized() const override { return true; }

  void ShowVideoAds() override {}
  void LoadVideoAds() override {}
  bool IsVideoAdsReady() override { return false; }
  bool VideoIsShowing() const override { return false; }

  void ShowInterstitial(bool) override {}
  bool IsInterstitialReady() override { return false; }
  bool IntersIsShowing() const override { return false; }

  void CheckShowBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  bool BannerIsShowing() const override { return false; }

  void ShowNativeBanner() override {}
  void HideNativeBanner() override {}
  bool IsNativeReady() const override { return false; }

  void RequestNewAds() override {}
  void ShowDebugger() override {}

 protected:
  void StartBackEnd() override {
    SetConsentReady(true);
    SetInitialized(true);
    CheckInitialized();
  }
};

// Chosen when the remote settings name the second mediation platform, which serves no advertisements here.
class AdsInstanceIronSource : public IdleAdsInstance {
 public:
  bool IsRemoteActive() const override { return RemotePlatformIs("iron_source"); }

  std::string sdkKey;
};

// A dummy for development: it pays every rewarded request at once, without showing anything.
class AdsInstanceAdmob : public IdleAdsInstance {
 public:
  struct Ids {
    std::string app, banner, nativeBanner, interstitial, video, open;
  };

  bool IsRemoteActive() const override { return false; }
  bool IsVideoAdsReady() override { return true; }
  void LoadVideoAds() override { VideoLoaded->Action().Raise(true); }
  void RequestNewAds() override { LoadVideoAds(); }

  void ShowVideoAds() override {
    LogInfo("Dummy : ShowVideoAds");
    VideoRewarded->Action().Raise();
  }

  const std::string& AndroidAppId() const { return android.app; }
  const std::string& IosAppId() const { return ios.app; }
  void ResetGDPR() {}

  bool loadGDPR = false;
  Ids android, ios;
  std::vector<std::string> testDeviceIds;

 private:
  void StartBackEnd() override {
    LoadVideoAds();
    IdleAdsInstance::StartBackEnd();
  }
};

}  // namespace hexpour
