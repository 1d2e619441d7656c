#include "engine/ui/canvas.h"
#include "game/theme/text_field.h"
#include "tools/debug/consoles/fps_debug_controller.h"
#include "tools/debug/panels/cheat_level.h"
#include "tools/debug/panels/controls.h"
#include "tools/debug/panels/test_widgets.h"

namespace hexpour {
namespace {

// Over the game and its dialogs, under the consoles. Two rows between the home screen's columns of buttons,
// below the bars at the top of a level.
constexpr int kSortingOrder = 940;
constexpr float kHeight = 84, kGap = 12;
constexpr float kPlateY = -385, kRowY = kHeight / 2 + kGap / 2;

Button& AddButton(Node& parent, std::string name, Vec2 at, float width, std::string label, Face face) {
  return controls::PlainButton(parent, std::move(name),
                               {.at = at, .size = {width, kHeight}, .face = face, .label = std::move(label)});
}

}  // namespace

void BuildView(CheatLevel& cheat) {
  Node& root = cheat;
  root.Add<Canvas>(kSortingOrder);
  Node& panel = theme::Box(root, "", {.at = {0, kPlateY}, .anchor = theme::kTop});

  // The gear folds the strip away from what it covers.
  Image& plate =
      theme::Panel(panel, {.at = {48, 0}, .size = {480, 2 * kHeight + 3 * kGap}, .color = theme::kDim});
  plate.presses = Presses::Takes;
  Node& strip = plate;
  Node& fold = controls::PlainButton(
      panel, "btnFold", {.at = {-246, kRowY}, .size = Vec2(kHeight), .face = Face::Grey, .icon = "gear"});
  fold.Add<ShowTestPopupButton>().testPopup = strip.Add<TestPopup>();

  cheat.txt = theme::TextField(strip, "txt", {.at = {-124, kRowY}, .size = {210, kHeight}, .hint = "Index"});
  AddButton(strip, "btnCheat", {48, kRowY}, 110, "Go", Face::Green).onClick.Subscribe(cheat, [&cheat] {
    cheat.OnCheat();
  });
  AddButton(strip, "btnDebug", {172, kRowY}, 114, "Log", Face::Blue).onClick.Subscribe(cheat, [&cheat] {
    cheat.OnDebug();
  });

  Node& rates = theme::Box(strip, "FpsDebugController");
  auto& overlay = root.AddChild().Add<FpsDebugController>();
  overlay.changeFpsButton = AddButton(rates, "changeFpsButton", {-102, -kRowY}, 184, "fps", Face::Violet);
  overlay.changeVSyncButton = AddButton(rates, "changeVSyncButton", {98, -kRowY}, 192, "vsync", Face::Violet);
}

}  // namespace hexpour
