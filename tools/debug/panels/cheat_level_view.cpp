#include "engine/ui/canvas.h"
#include "game/theme/text_field.h"
#include "tools/debug/consoles/fps_debug_controller.h"
#include "tools/debug/panels/cheat_level.h"
#include "tools/debug/panels/controls.h"
#include "tools/debug/panels/test_widgets.h"

namespace hexpour {
namespace {

// Over the game and its dialogs, under the consoles.
constexpr int kSortingOrder = 940;
constexpr float kRowY = -345;
constexpr float kHeight = 84;

Button& AddButton(Node& parent, std::string name, float x, float width, std::string label, Face face) {
  return controls::PlainButton(
      parent, std::move(name),
      {.at = {x, 0}, .size = {width, kHeight}, .face = face, .label = std::move(label)});
}

}  // namespace

void BuildView(CheatLevel& cheat) {
  Node& root = cheat;
  root.Add<Canvas>(kSortingOrder);
  Node& row = theme::Box(root, "", {.at = {0, kRowY}, .anchor = theme::kTop});

  // The gear folds the strip away from what it covers.
  Image& plate = theme::Panel(row, {.at = {45, 0}, .size = {860, kHeight + 20}, .color = theme::kDim});
  plate.presses = Presses::Takes;
  Node& strip = plate;
  Node& fold = controls::PlainButton(
      row, "btnFold", {.at = {-435, 0}, .size = Vec2(kHeight), .face = Face::Grey, .icon = "gear"});
  fold.Add<ShowTestPopupButton>().testPopup = strip.Add<TestPopup>();

  cheat.txt = theme::TextField(strip, "txt", {.at = {-315, 0}, .size = {210, kHeight}, .hint = "Index"});
  AddButton(strip, "btnCheat", -147, 110, "Go", Face::Green).onClick.Subscribe(cheat, [&cheat] {
    cheat.OnCheat();
  });
  AddButton(strip, "btnDebug", -27, 114, "Log", Face::Blue).onClick.Subscribe(cheat, [&cheat] {
    cheat.OnDebug();
  });

  Node& rates = theme::Box(strip, "FpsDebugController");
  auto& overlay = root.AddChild().Add<FpsDebugController>();
  overlay.changeFpsButton = AddButton(rates, "changeFpsButton", 130, 184, "fps", Face::Violet);
  overlay.changeVSyncButton = AddButton(rates, "changeVSyncButton", 326, 192, "vsync", Face::Violet);
}

}  // namespace hexpour
