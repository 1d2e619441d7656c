#pragma once

#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/core/kernel.h"

namespace hexpour {

// The ad service, without which a test scene makes no sense.
inline AdsManager& TestAds() { return *Ref(Kernel::Resolve<AdsManager>()); }

inline void ShowTestInterstitial(bool conditionLevel) {
  TestAds().ShowInterstitial(TavirLogCreator::CreateDefaultLogInterstitial("test"), /*isOnFocus=*/false,
                             conditionLevel, nullptr);
}

}  // namespace hexpour
