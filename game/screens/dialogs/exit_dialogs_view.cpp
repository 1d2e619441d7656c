/*
 * Builds both leaving dialogs on one card, which differs only in its title and in the look of its
 * button. The picture and text of the cost are placeholders until ShowCost fills them at each
 * opening.
 */
#include "game/screens/dialogs/exit_dialogs.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

void BuildExit(ExitPopup& popup, std::string title, theme::ButtonOptions confirm) {
  Node& card = theme::Card(popup, {.title = std::move(title), .size = {800, 900}});
  Node& plate = theme::Panel(card, {.at = {0, 70}, .size = {630, 450}});
  popup.imgCost = theme::Icon(plate, "heart_broken", {.at = {0, 55}, .size = 280});
  theme::Pulse(*popup.imgCost);
  popup.txtCost = theme::Label(plate, "txtCost", {.at = {0, -150}, .box = {570, 120}});

  // Set here, over anything the caller gave, so that the button sits alike in both dialogs.
  confirm.at = {0, -280};
  confirm.size = {480, 150};
  popup.btnReplay = theme::Button(card, "btnReplay", confirm);
}

}  // namespace

void BuildView(Popup_Replay& popup) { BuildExit(popup, "TRY AGAIN?", {.icon = "retry", .label = "Retry"}); }

void BuildView(Popup_Quit& popup) {
  BuildExit(popup, "QUIT LEVEL?", {.face = Face::Red, .icon = "exit", .label = "Quit"});
}

}  // namespace hexpour
