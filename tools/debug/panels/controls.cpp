/*
 * Builds the buttons and dropdowns that the debug panels share, on top of the theme's drawing.
 * PlainButton draws a face and puts the button and its fading on the same node, and CellButton is
 * that with a fixed size and a top anchor. Choice makes a dropdown out of a well, and its caption
 * and its option rows get their text from the same helper.
 */
#include "tools/debug/panels/controls.h"

#include "engine/ui/canvas.h"

namespace hexpour::controls {
namespace {

constexpr float kTextSize = 42;
constexpr float kTextInset = 30;

class FadeWhenIdle : public Component {
 private:
  // Written every frame, so a caller just sets `interactable` and the look follows. It needs a
  // Button on its own node.
  void LateUpdate() override { AlphaOf(*this) = GetNode().Get<Button>()->interactable ? 1 : 0.45f; }
};

Node& Well(Node& parent, std::string name, const theme::Place& place) {
  Image& well = theme::Panel(parent, {.at = place.at,
                                      .anchor = place.anchor,
                                      .size = place.size,
                                      .color = kWhite,
                                      .radius = 30,
                                      .outlined = true,
                                      .name = std::move(name)});
  well.presses = Presses::Takes;
  return well;
}

Text& TextIn(Node& well, std::string text) {
  // The inset comes off both sides: a well 896 wide leaves 836 for the text.
  return theme::Label(well, "",
                      {.box = {well.Size().x - 2 * kTextInset, 0},
                       .size = kTextSize,
                       .text = std::move(text),
                       .align = theme::kLeft});
}

}  // namespace

Button& PlainButton(Node& parent, std::string name, const theme::ButtonOptions& options) {
  Node& node = theme::ButtonFace(parent, std::move(name), options);
  auto& button = node.Add<Button>();
  node.Add<CanvasGroup>();
  node.Add<FadeWhenIdle>();
  return button;
}

Button& CellButton(Node& page, std::string name, Vec2 at, std::string label, Face face) {
  return PlainButton(
      page, std::move(name),
      {.at = at, .anchor = theme::kTop, .size = kCell, .face = face, .label = std::move(label)});
}

Dropdown& Choice(Node& parent, std::string name, const theme::Place& place) {
  Node& well = Well(parent, std::move(name), place);
  auto& choice = well.Add<Dropdown>();
  choice.caption = TextIn(well, "");
  theme::Icon(well, "arrow", {.at = {-60, 0}, .anchor = theme::kRight, .size = 60})
      .GetNode()
      .SetLocalEulerAngles({0, 0, 180});
  // The chosen option is told apart from the rest by its background colour alone.
  choice.buildRow = [](Node& row, const std::string& option, bool chosen) {
    theme::Sheet(row).Add<Image>().color = chosen ? theme::kSlot : kWhite;
    TextIn(row, option);
  };
  return choice;
}

}  // namespace hexpour::controls
