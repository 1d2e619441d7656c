/*
 * Builds the whole game scene in one go: the kit, the camera, the sound, the interface with its
 * dialogs, the board, and the game manager at the end. Each helper adds its part to the scene and
 * hands back what later parts must be linked to, such as the camera for the canvas and the dialog
 * manager for the board's touch area. Because parts wake in the order in which they were added,
 * moving a line in BuildMainScene also changes the order of waking.
 */
#include "app/main_scene.h"

#include "app/kit.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "game/board/camera/camera_fit.h"
#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/widgets/area_pointer.h"
#include "game/foundation/widgets/fps_display.h"
#include "game/meta/achievements/popup_archirment.h"
#include "game/meta/battle_pass/popup_active_gold_pass.h"
#include "game/meta/battle_pass/popup_battle_pass.h"
#include "game/meta/building/popup_tutorial.h"
#include "game/meta/daily/popup_daily.h"
#include "game/meta/league/popup_ranked.h"
#include "game/meta/lives/popup_lives.h"
#include "game/meta/offers/no_ads_offers.h"
#include "game/meta/piggy/popup_piggy.h"
#include "game/meta/profile/popup_profile.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/meta/shop/popup_shop.h"
#include "game/meta/spin/popup_spin.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/curtains/popup_splash.h"
#include "game/screens/dialogs/exit_dialogs.h"
#include "game/screens/dialogs/popup_break_ad.h"
#include "game/screens/dialogs/popup_game_over.h"
#include "game/screens/dialogs/popup_game_over_classic.h"
#include "game/screens/dialogs/popup_get_stack_hexa.h"
#include "game/screens/dialogs/popup_rule.h"
#include "game/screens/dialogs/popup_setting.h"
#include "game/screens/dialogs/popup_whoops.h"
#include "game/screens/dialogs/popup_win.h"
#include "game/screens/home/menu_home.h"
#include "game/screens/home/popup_setting_home.h"
#include "game/screens/level/booster_dialogs.h"
#include "game/screens/level/popup_requirment.h"
#include "game/screens/rate/popup_rate.h"
#include "game/theme/backdrop.h"
#include "game/theme/widgets.h"
#include "sdk/analytics/game_tracking.h"
#include "tools/debug/panels/cheat_level.h"

namespace hexpour {
namespace {

// Measured along the camera's own line of sight, not along the world's z axis.
constexpr float kCameraDistance = 40;
// The board shows this far above the middle of the screen, to leave room for the tray, the boosters and the
// banner.
constexpr float kBoardLift = 1.35f;
constexpr int kGameCanvasOrder = 10;

Camera& AddCamera(Node& scene) {
  Node& node = scene.AddChild();
  node.SetEulerAngles({kCameraPitch, 0, 0});
  // The offset is in the camera's own axes, so the rotation has to be set first. Seen from the
  // camera, the world's origin then lies 40 ahead and 1.35 above the middle, whatever the pitch.
  node.SetPosition(node.Rotation() * Vec3(0, -kBoardLift, -kCameraDistance));
  return node.Add<Camera>();
}

// Builds the canvas that the camera shows, registers the dialogs the manager can open, and adds
// the home menu and the curtains. The camera must exist by then.
DialogManager& AddInterface(Node& scene, Camera& camera) {
  Node& canvas = scene.AddChild();
  canvas.Add<Canvas>(kGameCanvasOrder, &camera);
  DialogManager& dialogs = ViewOf<DialogManager>(canvas);
  dialogs.AddTemplates<Popup_Rule, Popup_Whoops, Popup_Win, Popup_Rate, Popup_SettingHome>();
  dialogs.AddTemplates<Popup_Requirment, Popup_UnlockBooster, Popup_UseBooster, Popup_WatchAdsBooster>();
  dialogs.AddTemplates<Popup_GameOver, Popup_GameOverClassic, Popup_Replay, Popup_Quit, Popup_Setting>();
  dialogs.AddTemplates<Popup_BreakAd, Popup_GetStackHexa>();
  dialogs.AddTemplates<Popup_Ranked, Popup_Profile>();
  dialogs.AddTemplates<Popup_Shop, Popup_RemoveAds, Popup_NoAds24h, Popup_Piggy>();
  dialogs.AddTemplates<Popup_Lives, Popup_Daily, Popup_Spin>();
  dialogs.AddTemplates<Popup_Archirment, Popup_BattlePass, Popup_ActiveGoldPass>();
  dialogs.AddTemplates<Popup_Tutorial>();
  // The home menu goes under the manager's own dialog parent, whereas the curtains below hang
  // directly on the canvas. Sibling order decides what lies on top, so the splash comes last.
  dialogs.menuItem = Spawn<MenuHome>(*dialogs.dialogParent).GetNode();
  dialogs.rectLoading = Spawn<Popup_Loading>(canvas).GetNode();
  canvas.AddChild().Add<Popup_LoadingAds>();
  Spawn<Popup_Splash>(canvas);
  return dialogs;
}

// It lies under all the interface, and hears of the presses that nothing there takes.
AreaPointer& AddRotationArea(Node& canvas) {
  Node& area = theme::Sheet(canvas);
  // The canvas already has its children by now, so a new one would lie above them if it were not
  // moved to the front of the list.
  area.SetAsFirstSibling();
  area.Add<Graphic>().presses = Presses::Shares;
  return area.Add<AreaPointer>();
}

void AddBoard(Node& scene, Camera& camera, Node& canvas) {
  const Ref<GameControl> game = Spawn<GameControl>(scene);
  // The query outlives this function, so it holds a checked handle: once the game control is gone,
  // the handle reads as empty and the answer is false.
  QvnTavirTracking::SetEndlessQuery([game] { return game && game->IsClassicMode; });
  Spawn<PoolingManager>(scene);
  auto& level = Spawn<LevelControl>(scene);
  level.areaPointer = AddRotationArea(canvas);
  // The level is spawned before this, since the fit needs its plan.
  camera.GetNode().Add<CameraFit>().trfBackground = level.trfPlan;
}

}  // namespace

void BuildMainScene(const Launch& launch) {
  theme::Backdrop::FillMargins();
  // Nothing wakes before all of it stands; then it wakes in this order.
  const Construction scene(Root(), "");
  AddKit(scene.node, launch);
  Camera& camera = AddCamera(scene.node);
  scene.node.AddChild().Add<SoundManager>();
  DialogManager& dialogs = AddInterface(scene.node, camera);
  // The right side of an assignment is evaluated first, so the win streak joins the scene before
  // the popup does, and wakes before it too.
  Spawn<Popup_ClaimReward>(*dialogs.overlayParent).rectWorld = AddWinStreak(scene.node);
  AddBoard(scene.node, camera, dialogs);
  // The display is spawned in every launch, and the debug flag only sets its mode; the cheat panel
  // exists in debug launches alone.
  Spawn<FPSDisplay>(scene.node).IsDeveloper = launch.debug;
  if (launch.debug) Spawn<CheatLevel>(scene.node);
  // Added last, so it wakes when the kit, the interface and the board are already awake.
  scene.node.AddChild().Add<GameManager>().camera = camera;
}

}  // namespace hexpour
