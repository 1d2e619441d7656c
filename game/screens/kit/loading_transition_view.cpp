#include "game/theme/backdrop.h"
#include "game/theme/widgets.h"
#include "sdk/kernel/screen/loading_transition.h"
#include "sdk/kernel/screen/motion_scripts.h"

namespace hexpour {
namespace {

constexpr int kSpinnerDots = 6;
constexpr float kSpinnerRadius = 215;

// Beads in the tiles' colours, which circle the icon.
void AddSpinner(Node& parent, Vec2 at) {
  Node& ring = theme::Box(parent, "", {.at = at});
  ring.Add<RotateScriptSmooth>().rotateVector = {0, 0, -150};
  for (int i = 0; i < kSpinnerDots; ++i) {
    const float angle = glm::radians(360.0f * i / kSpinnerDots);
    const Color color = theme::kTileColors[i < 4 ? i : i + 1];  // all but white
    theme::Panel(ring, {.at = kSpinnerRadius * Vec2(std::cos(angle), std::sin(angle)),
                        .size = Vec2(64),
                        .color = color,
                        .radius = 32,
                        .outlined = true});
  }
  theme::Icon(parent, "video", {.at = at, .size = 250});
}

}  // namespace

void BuildView(LoadingTransition& curtain) {
  curtain.GetNode().Add<Canvas>(LoadingTransition::kSortingOrder);
  curtain.canvasGroup = curtain.GetNode().Add<CanvasGroup>();
  curtain.fadeOut = true;
  Node& panel = theme::Sheet(curtain, "loadingAds");
  curtain.graphicRaycaster = theme::Backdrop::AddTo(panel);
  AddSpinner(panel, {0, 140});
  theme::Title(panel, "", {.at = {0, -230}, .size = 88, .text = "A short break"});
  theme::Title(panel, "", {.at = {0, -335}, .size = 50, .text = "The game goes on in a moment"});
}

}  // namespace hexpour
