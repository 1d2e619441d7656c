#include "app/main_scene.h"

#include "app/kit.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/screens/dialogs/popup_rule.h"
#include "game/theme/backdrop.h"

namespace hexpour {
namespace {

constexpr float kCameraPitch = 53;
constexpr float kCameraDistance = 40;
constexpr int kGameCanvasOrder = 10;

Camera& AddCamera(Node& scene) {
  Node& node = scene.AddChild();
  node.SetEulerAngles({kCameraPitch, 0, 0});
  node.SetPosition(-node.Forward() * kCameraDistance);
  return node.Add<Camera>();
}

DialogManager& AddInterface(Node& scene, Camera& camera) {
  Node& canvas = scene.AddChild();
  canvas.Add<Canvas>(kGameCanvasOrder, &camera);
  DialogManager& dialogs = ViewOf<DialogManager>(canvas);
  dialogs.AddTemplates<Popup_Rule>();
  return dialogs;
}

}  // namespace

void BuildMainScene(const Launch& launch) {
  theme::Backdrop::FillMargins();
  // Nothing wakes before all of it stands; then it wakes in this order.
  const Construction scene(Root(), "");
  AddKit(scene.node, launch);
  Camera& camera = AddCamera(scene.node);
  scene.node.AddChild().Add<SoundManager>();
  AddInterface(scene.node, camera);
}

}  // namespace hexpour
