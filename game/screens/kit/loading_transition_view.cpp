/*
 * Builds the curtain shown around an advertisement: a backdrop, a ring of turning beads around a
 * video icon, and two lines of text. BuildView also fills in the canvas group, the raycaster and
 * the fade flag that LoadingTransition works with.
 */
#include "game/theme/backdrop.h"
#include "game/theme/widgets.h"
#include "sdk/kernel/screen/loading_transition.h"
#include "sdk/kernel/screen/motion_scripts.h"

namespace hexpour {
namespace {

constexpr Face kBeads[] = {Face::Green, Face::Gold, Face::Red, Face::Violet, Face::Blue};
constexpr float kSpinnerRadius = 215;
constexpr Vec3 kSpin{0, 0, -150};

// Beads that circle the icon.
void AddSpinner(Node& parent, Vec2 at) {
  Node& ring = theme::Box(parent, "", {.at = at});
  ring.Add<RotateScriptSmooth>().rotateVector = kSpin;
  for (size_t i = 0; i < std::size(kBeads); ++i) {
    // Five beads stand 72 degrees apart, the first at the right; the second lands near (66, 204).
    // The float factor comes first, so the division by the count is not a whole-number one.
    const float angle = glm::radians(360.0f * i / std::size(kBeads));
    const Vec2 onRing = kSpinnerRadius * Vec2(std::cos(angle), std::sin(angle));
    Node& bead = theme::Capsule(ring, "", kBeads[i], {.at = onRing, .size = Vec2(84)});
    bead.Add<RotateScriptSmooth>().rotateVector = -kSpin;  // keeps its gloss on top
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
