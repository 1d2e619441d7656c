/*
 * Holds what the ad adapters have in common: their wiring to the manager and the swap between
 * banner and medium rectangle. SetupAction comes first and starts the back-end; CheckInitialized
 * then reports under the index it was given.
 */
#include "sdk/ads/ads_instance.h"

#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {

// The names follow the order of the enum, whose values index them.
std::string_view NameOf(AdsInstance::AdsState state) {
  constexpr std::string_view kNames[] = {"NotStart", "Requesting", "Failed", "Loaded",
                                         "Showing",  "Closed",     "Hidden"};
  return kNames[static_cast<int>(state)];
}

std::string AdsInstance::GetLast(std::string_view source, size_t tailLength) {
  return source.size() < tailLength ? "" : std::string(source.substr(source.size() - tailLength));
}

void AdsInstance::SetupAction(int index, IntAction& onInitialized, BooleanAction& onVideoAdsLoaded,
                              BaseAction<>& onVideoAdsRewarded, BooleanAction& bannerShowed, bool bannerShow,
                              BaseAction<>* onPaidAd) {
  _index = index;
  InitializedEvent = &onInitialized;
  VideoLoaded = &onVideoAdsLoaded;
  VideoRewarded = &onVideoAdsRewarded;
  OnBannerShow = &bannerShowed;
  OnPaidAd = onPaidAd;
  showBanner = bannerShow;
  // Last, so that a back-end that reports at once already reaches the manager's holders and knows
  // its index.
  StartBackEnd();
}

void AdsInstance::CheckInitialized() {
  // The manager counts each raise as one more ready adapter, so this must get through once per
  // adapter.
  if (Initialized() && ConsentReady()) InitializedEvent->Action().Raise(_index);
}

bool AdsInstance::LoadNative() const {
  return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_native_ads);
}

bool AdsInstance::SwitchNativeBanner(bool toNative) {
  if (toNative == isNative || (toNative && !IsNativeReady())) return false;
  // Set before the calls below, so that overrides already see the new mode.
  isNative = toNative;
  if (toNative) {
    HideBanner();
    ShowNativeBanner();
  } else {
    HideNativeBanner();
    ShowBanner();
  }
  return true;
}

bool AdsInstance::RemotePlatformIs(std::string_view name) {
  return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform, true) == name;
}

}  // namespace hexpour
