#include "app/test_scene.h"

#include "app/kit.h"
#include "engine/scene/scene.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/widgets/fps_display.h"
#include "game/theme/backdrop.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "tools/debug/panels/services_test_panel.h"
#include "tools/debug/panels/test_widgets.h"

namespace hexpour {

void BuildTestScene(const Launch& launch) {
  theme::Backdrop::FillMargins();
  const Construction scene(Root(), "");
  // Before the kit, so that the log panel hears it start.
  Spawn<ServicesTestPanel>(scene.node);
  AddKit(scene.node, launch);
  // A tester is not kept waiting for the first interstitial.
  FindInScene<AdsManager>()->countDownFirstTime = 0;
  // The game has no use for the medium rectangle, and so would load none to switch to.
  FindInScene<RemoteConfigController>()->defaultConfigs.emplace_back(RemoteConfigKey::load_native_ads, true);
  scene.node.AddChild().Add<SoundManager>();
  Spawn<FPSDisplay>(scene.node).IsDeveloper = launch.debug;
  scene.node.AddChild().Add<TestGameManager>();
}

}  // namespace hexpour
