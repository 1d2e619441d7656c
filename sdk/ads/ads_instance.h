#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/kernel/values/actions.h"

namespace hexpour {

// An adapter: it speaks to one ad back-end for the AdsManager on its node.
class AdsInstance : public Component {
 public:
  enum class AdsState { NotStart, Requesting, Failed, Loaded, Showing, Closed, Hidden };

  // The last `tailLength` characters; nothing if there are fewer.
  static std::string GetLast(std::string_view source, size_t tailLength);

  // From here on the adapter raises these holders in place of its own.
  virtual void SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                           BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                           BaseAction<>* onPaidAd);
  // Reports to the manager if the adapter is both initialised and consent-ready.
  void CheckInitialized();

  virtual bool LoadNative() const;
  virtual bool ConsentReady() const { return consentReady_; }
  virtual void SetConsentReady(bool ready) { consentReady_ = ready; }
  virtual bool Initialized() const { return initialized_; }
  virtual void SetInitialized(bool initialized) { initialized_ = initialized; }
  virtual bool IsInitialized() const = 0;
  // The remote choice of platform names this adapter.
  virtual bool IsRemoteActive() const = 0;

  virtual void LoadGDPR() {}
  virtual void OnTrackingYes(bool /*value*/) {}

  virtual void ShowVideoAds() = 0;
  virtual void LoadVideoAds() = 0;
  virtual bool IsVideoAdsReady() = 0;
  virtual bool VideoIsShowing() const = 0;

  virtual void ShowInterstitial(bool isOnFocus) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual bool IntersIsShowing() const = 0;

  // Requests or shows the banner, as its state allows.
  virtual void CheckShowBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool BannerIsShowing() const = 0;

  // The "native banner" is the medium rectangle.
  virtual void ShowNativeBanner() = 0;
  virtual void HideNativeBanner() = 0;
  virtual bool IsNativeReady() const = 0;
  virtual void HideNative() { HideNativeBanner(); }
  // Puts one in place of the other, and answers whether anything changed.
  virtual bool SwitchNativeBanner(bool toNative);

  // Drops every format and requests it again.
  virtual void RequestNewAds() = 0;
  virtual void OnAdsShowed() {}
  virtual void OnAdsClosed() { Time().SetScale(1); }

  virtual void FillTestAdsId() {}
  virtual void EnableTestAds() { testAds = true; }
  virtual void ShowId() {}
  virtual void ShowDebugger() = 0;

  // Uses the sample unit ids.
  bool testAds = false;
  // A candidate when the remote choice of platform is empty or names no adapter.
  bool isDefault = true;
  bool showBanner = true;
  // The medium rectangle stands in for the banner.
  bool isNative = false;

 private:
  struct {
    IntAction initialized;
    BooleanAction videoLoaded, bannerShow;
    BaseAction<> videoRewarded, paidAd;
  } own_;
  bool consentReady_ = false;
  bool initialized_ = false;

 protected:
  static bool RemotePlatformIs(std::string_view name);
  // The last step of SetupAction.
  virtual void StartBackEnd() {}

  Ref<IntAction> InitializedEvent = own_.initialized;
  Ref<BooleanAction> VideoLoaded = own_.videoLoaded;
  Ref<BooleanAction> OnBannerShow = own_.bannerShow;
  Ref<BaseAction<>> VideoRewarded = own_.videoRewarded;
  Ref<BaseAction<>> OnPaidAd = own_.paidAd;
  int _index = 0;
};

std::string_view NameOf(AdsInstance::AdsState state);

}  // namespace hexpour
