/*
 * Shows a smoothed frame time on screen and lets two optional buttons step through target frame
 * rates and vertical-sync counts. A click advances a counter and derives from it the setting
 * written to the shared screen state, which the on-screen line reads back.
 */
#include "tools/debug/consoles/fps_debug_controller.h"

#include <fmt/core.h>

#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace hexpour {
namespace {

constexpr Vec2 kLabelCorner{20, 100};

void ShowSetting(const Button* button, std::string_view setting, int value) {
  if (!button) return;
  const std::vector<Text*> labels = button->GetNode().GetInChildren<Text>(/*includeInactive=*/true);
  if (!labels.empty()) labels.front()->SetText(fmt::format("{} ({})", setting, value));
}

}  // namespace

void FpsDebugController::OnEnable() {
  if (setOnRootWhenEnable) GetNode().SetParent(Root());
}

void FpsDebugController::Start() {
  GuiView::Start();
  if (changeFpsButton) changeFpsButton->onClick.Subscribe(*this, [this] { ChangeFps(); });
  if (changeVSyncButton) changeVSyncButton->onClick.Subscribe(*this, [this] { ChangeVsync(); });
  ShowSetting(changeFpsButton, "fps", Screen().targetFrameRate);
  ShowSetting(changeVSyncButton, "vsync", Screen().vSyncCount);
}

void FpsDebugController::ChangeFps() {
  // From the initial 2, clicks set 120, 30 and -1. The counter goes to -1 as well, so the next
  // clicks start from 0 and give 30, 60, 90, 120, 30 and -1 again.
  if (++fps == 5) {
    fps = Screen().targetFrameRate = -1;
    return;
  }
  Screen().targetFrameRate = fps % 4 * 30 + 30;
  ShowSetting(changeFpsButton, "fps", Screen().targetFrameRate);
}

void FpsDebugController::ChangeVsync() {
  // Clicks give 1, 2, 3, 0 and so round again.
  Screen().vSyncCount = ++vSync % 4;
  ShowSetting(changeVSyncButton, "vsync", Screen().vSyncCount);
}

void FpsDebugController::OnGUI(Gui& gui) {
  const ScreenState& screen = Screen();
  // The smoothed time is zero until the first update, hence the guard on the division. 0.02
  // seconds prints as 20.0 ms (50 fps).
  const std::string line =
      fmt::format("{:.1f} ms ({:.0f} fps)/targetFR={}/vSyncCount={}/refresh-rate={}", _deltaTime * 1000,
                  _deltaTime > 0 ? 1 / _deltaTime : 0, screen.targetFrameRate, screen.vSyncCount,
                  screen.GetDisplay().refreshRate);
  gui.Label("label", {kLabelCorner, kLabelCorner + screen.Size() * Vec2(1, 0.02f)}, line,
            {.fontSize = static_cast<int>(screen.Size().y * 1.5f / 100), .textColor = {0, 1, 0.5f, 1}});
}

}  // namespace hexpour
