#pragma once

#include "engine/device/preferences.h"
#include "platform/services/house_ads.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/mediation_adapter.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/shipped_defaults.h"
#include "sdk/kernel/screen/loading_transition.h"
#include "tests/sdk/analytics/analytics_fixture.h"

namespace hexpour {

// Answers with whatever `values` holds at the time.
class LiveRemoteConfig : public RemoteConfigClient {
 public:
  explicit LiveRemoteConfig(const Json& values) : values_(values) {}

  void SetDefaults(ConfigDefaults) override {}
  std::unique_ptr<Request> Fetch() override { return std::make_unique<Done>(); }
  ConfigInfo Info() const override { return {.status = LastFetchStatus::Success}; }
  void Activate() override {}
  ConfigValue GetValue(std::string_view key) const override { return ConfigValue(values_[key]); }

 private:
  struct Done : Request {
    RequestStatus Poll() override { return RequestStatus::Completed; }
  };

  const Json& values_;
};

// Counts the loads, and the views that stand. While it stalls, it leaves the answering to the test.
class CountingAds : public HouseAds {
 public:
  using HouseAds::HouseAds;

  void Load(AdFormat format, const std::string& unitId) override {
    ++loads[format];
    if (!stalls) HouseAds::Load(format, unitId);
  }
  // A service of the kind that keeps every view it is asked to create, even another for the same unit.
  void CreateView(AdFormat format, const std::string& unitId) override {
    ++views[format];
    HouseAds::CreateView(format, unitId);
  }
  void DestroyView(AdFormat format, const std::string& unitId) override {
    views[format] = std::max(views[format] - 1, 0);
    HouseAds::DestroyView(format, unitId);
  }

  ByAdFormat<int> loads, views;
  bool stalls = false;
};

// The kit with its ads manager, on house cards that have no look. Set the public fields, then Begin().
class AdsTest : public AnalyticsTest {
 protected:
  // Starts a new run on the same files, and waits until every format has loaded.
  void Begin(const std::function<void()>& arrange = [] {}) {
    Relaunch();
    Connect();
    {
      const Construction kit(Root(), "");
      kit.node.Add<Kernel>();
      auto& controller = kit.node.Add<RemoteConfigController>(std::make_unique<LiveRemoteConfig>(remote));
      LoadShippedDefaults(controller);
      kit.node.Add<FireBaseController>().remoteConfigController = controller;
      service = kit.node.AddChild().Add<CountingAds>(house, [](AdCard&) {});
      if (adapterFirst) adapter = kit.node.Add<AdsInstanceMaxLovin>(*service);
      ads = kit.node.Add<AdsManager>();
      if (!adapterFirst) adapter = kit.node.Add<AdsInstanceMaxLovin>(*service);
      adapter->bannerId = adapter->nativeBannerId = adapter->interstitialId = adapter->videoId =
          adapter->openId = "scene";
      Spawn<LoadingTransition>(kit.node);
      arrange();
    }
    Wait(4);
    Forget();
  }

  // The same with no preferences left from before.
  void BeginAnew(const std::function<void()>& arrange = [] {}) {
    Prefs().DeleteAll();
    Begin(arrange);
  }

  void Forget() {
    device.log.clear();
    Sent();
    Attributed();
  }

  bool Request(const std::string& placement = "NextLevel") {
    TavirLogShowInterstitial log;
    log.placement = placement;
    return ads->ShowInterstitial(log, false, false, [this] { ++continued; });
  }

  void CloseAd() {
    for (AdCard* card : Root().GetInChildren<AdCard>()) card->closeRequested.Raise();
    Frames();
  }

  // The lines of the console that hold `part`, from there on.
  Lines Logged(std::string_view part) const {
    Lines found;
    for (const std::string& line : device.log) {
      if (const size_t at = line.find(part); at != std::string::npos) found.push_back(line.substr(at));
    }
    return found;
  }

  static bool AdShows() { return TheScene().IsCovered(); }

  Json remote = Json::Object{{"interstitial_time_gap", 30}, {"start_level_show_interstitial", 0}};
  HouseAdSettings house;
  // The adapter's component comes before the manager's, and so hears first of a change of focus.
  bool adapterFirst = false;

  Ref<AdsManager> ads;
  Ref<AdsInstanceMaxLovin> adapter;
  Ref<CountingAds> service;
  int continued = 0;
};

}  // namespace hexpour
