#pragma once

#include "platform/services/download.h"
#include "platform/services/web_level_packs.h"
#include "platform/services/web_remote_config.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/level_pack/download_level_manager.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/shipped_defaults.h"
#include "tests/sdk/analytics/analytics_fixture.h"
#include "tests/support/loopback_server.h"

namespace hexpour {

// The kernel with its real remote services, against a real server.
class RemoteTest : public AnalyticsTest {
 protected:
  // Begins a new run, and stops before its first frame.
  void Boot(const std::function<void(Kernel&)>& adjust = [](Kernel&) {}) {
    Relaunch();
    Connect();
    const Construction building(Root(), "");
    Node& node = building.node;
    auto& kernel = node.Add<Kernel>();
    remote =
        node.Add<RemoteConfigController>(std::make_unique<WebRemoteConfig>(server.Url("/config"), timeout));
    LoadShippedDefaults(*remote);
    kernel.fireBase = node.Add<FireBaseController>();
    kernel.fireBase->remoteConfigController = remote;
    packs = node.Add<DownloadLevelManager>(std::make_unique<WebLevelPacks>(/*allowFiles=*/false));
    adjust(kernel);
  }

  // Runs frames, between which every download ends.
  void Settle(double seconds = 4) {
    for (const double end = Time().Now() + seconds; Time().Now() < end; Frames()) Download::AwaitAll();
  }

  void ServeConfig(const std::string& json) { server.Serve("/config", LoopbackServer::Answer(json)); }

  LoopbackServer server;
  std::chrono::milliseconds timeout{10000};
  Ref<RemoteConfigController> remote;
  Ref<DownloadLevelManager> packs;
};

}  // namespace hexpour
