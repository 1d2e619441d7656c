/*
 * Builds the settings card: two switches side by side, with the retry and quit buttons below. Each
 * switch is a captioned panel with a button on it, and a red stroke across that button marks it as
 * off. Buttons and marks are stored in the popup, whose Start wires the former and whose
 * ShowSwitches toggles the latter, so they have to exist before either runs.
 */
#include "game/screens/dialogs/popup_setting.h"
#include "game/theme/card.h"

namespace hexpour {
namespace {

UIButton& AddSwitch(Node& card, std::string name, float x, std::string icon, std::string caption) {
  Node& plate = theme::Panel(card, {.at = {x, 150}, .size = {300, 290}});
  theme::Label(plate, "", {.at = {0, -100}, .size = 48, .text = std::move(caption)});
  return theme::Button(plate, std::move(name),
                       {.at = {0, 34}, .size = {180, 180}, .face = Face::Blue, .icon = std::move(icon)});
}

Image& AddOffMark(Node& button, std::string name) {
  Image& stroke = theme::Capsule(button, std::move(name), Face::Red, {.at = {0, 8}, .size = {200, 34}});
  // Turned by 45 degrees, the 200 long stroke covers about 141 across and 141 up, a slash over the
  // 180 square.
  stroke.GetNode().SetLocalEulerAngles({0, 0, 45});
  return stroke;
}

}  // namespace

void BuildView(Popup_Setting& popup) {
  Node& card = theme::Card(popup, {.title = "SETTINGS", .size = {800, 900}});
  popup.btnSound = AddSwitch(card, "btnSound", -165, "sound", "Sound");
  popup.imgDisableSound = AddOffMark(*popup.btnSound, "imgDisableSound");
  popup.btnVibration = AddSwitch(card, "btnVibration", 165, "vibration", "Vibration");
  popup.imgDisableVibration = AddOffMark(*popup.btnVibration, "imgDisableVibration");

  // As wide as the switch panels together: at -165 and 165, each 300 wide, they reach from -315 to
  // 315.
  constexpr Vec2 kWide{630, 150};
  popup.btnReplay =
      theme::Button(card, "btnReplay", {.at = {0, -110}, .size = kWide, .icon = "retry", .label = "Retry"});
  popup.btnQuit = theme::Button(
      card, "btnQuit", {.at = {0, -280}, .size = kWide, .face = Face::Red, .icon = "exit", .label = "Quit"});
}

}  // namespace hexpour
