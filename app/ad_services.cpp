/*
 * Wires advertising into a scene under construction. The house ads go on a child of the scene,
 * while the ads manager and its adapters share one new child of the kernel's node. The first
 * adapter is handed the house ads and takes its key and unit ids from the launch settings; the
 * second is marked as not the default.
 */
#include "app/ad_services.h"

#include "engine/scene/scene.h"
#include "game/screens/kit/ad_card_view.h"
#include "platform/services/house_ads.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/idle_adapters.h"
#include "sdk/ads/mediation_adapter.h"
#include "sdk/ads/sync_to_banner.h"

namespace hexpour {
namespace {

constexpr int kSecondsBeforeFirstInterstitial = 60;

HouseAds& AddHouseAds(Node& scene, const Launch& launch) {
  auto& service = scene.AddChild().Add<HouseAds>(HouseAdSettings::From(launch.settings["ads"]),
                                                 [](AdCard& card) { BuildView(card); });
  // The handler keeps a reference to `launch`, so the launch must outlive the service. The service
  // owns the subscription, which ends with it.
  service.shown.Subscribe(service, [&launch](AdFormat format, const AdInfo& ad) {
    launch.observer("ad", NameOf(format), Json::Object{{"unit_id", ad.unitId}});
  });
  return service;
}

}  // namespace

void AddAdServices(Node& kernel, const Launch& launch) {
  // The kernel's node must already hang directly below the scene: its parent is used unchecked.
  Node& scene = *kernel.Parent();
  Node& node = kernel.AddChild();
  node.Add<AdsManager>().countDownFirstTime = kSecondsBeforeFirstInterstitial;

  auto& adapter = node.Add<AdsInstanceMaxLovin>(AddHouseAds(scene, launch));
  const Json& ads = launch.settings["ads"];
  const auto unitId = [&](AdFormat format) { return ads["unit_ids"][NameOf(format)].AsString(); };
  adapter.sdkKey = ads["sdk_key"].AsString();
  adapter.bannerId = unitId(AdFormat::banner);
  adapter.nativeBannerId = unitId(AdFormat::mrec);
  adapter.interstitialId = unitId(AdFormat::interstitial);
  adapter.videoId = unitId(AdFormat::rewarded);
  adapter.openId = unitId(AdFormat::app_open);
  node.Add<AdsInstanceIronSource>().isDefault = false;

  Spawn<SyncToBanner>(scene);
}

}  // namespace hexpour
