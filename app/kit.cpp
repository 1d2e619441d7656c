/*
 * Hangs one kernel node in the scene and gives it remote configuration, analytics, ads and level
 * downloads, then spawns the kit's screens directly in the scene. The remote address from the
 * settings decides both whether the kernel checks for the internet and whether level packs may
 * come from files.
 */
#include "app/kit.h"

#include "app/ad_services.h"
#include "app/analytics_services.h"
#include "engine/scene/scene.h"
#include "platform/services/download.h"
#include "platform/services/local_review.h"
#include "platform/services/web_level_packs.h"
#include "platform/services/web_remote_config.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/core/service_locator.h"
#include "sdk/kernel/level_pack/download_level_manager.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/shipped_defaults.h"
#include "sdk/kernel/screen/loading_transition.h"
#include "sdk/kernel/screen/no_internet_panel.h"
#include "tools/debug/consoles/on_screen_debug_log.h"
#include "tools/debug/inspector/project_settings.h"

namespace hexpour {

void AddKit(Node& scene, const Launch& launch) {
  const std::string& remoteUrl = launch.settings["remote_config_url"].AsString();
  Node& node = scene.AddChild();
  Kernel& kernel = node.Add<Kernel>();
  // A game that asks nothing of the network has no reason to miss it.
  kernel.autoCheckInternet = !remoteUrl.empty();
  kernel.onScreenDebugLog = OpenConsole<OnScreenDebugLog>;
  kernel.onScreenDebugLog2 = OpenConsole<OnScreenDebugLogForUIDebugLog>;
  ProjectSettings::DefaultKeystorePassword() = launch.settings["project"]["keystore_password"].AsString();

  auto& remote = node.Add<RemoteConfigController>(std::make_unique<WebRemoteConfig>(remoteUrl));
  // The defaults go in before the analytics, the ads or the level packs are added.
  LoadShippedDefaults(remote);
  kernel.fireBase = AddAnalyticsServices(node, launch);
  // The analytics controller gets its link to the remote configuration here, once both exist.
  kernel.fireBase->remoteConfigController = remote;
  AddAdServices(node, launch);
  // Level packs may be read from files only when the remote configuration itself has a file
  // address.
  node.AddChild().Add<DownloadLevelManager>(
      std::make_unique<WebLevelPacks>(/*allowFiles=*/IsFileAddress(remoteUrl)));
  // Registered under the interface's pointer type, so a lookup has to name ReviewClient and not
  // LocalReview.
  ServiceLocator::Register<std::shared_ptr<ReviewClient>>(
      std::make_shared<LocalReview>(launch.settings["review"]["store_page"].AsString()));

  Spawn<NoInternetPanel>(scene);
  Spawn<LoadingTransition>(scene);
}

}  // namespace hexpour
