/*
 * Builds the error card: a swaying warning sign, a message and a Reload button. The dialog's Start
 * wires btnReload, so the button must be set by then; txtDesc begins with a general message.
 */
#include "game/screens/dialogs/popup_whoops.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {

void BuildView(Popup_Whoops& whoops) {
  Node& card = theme::Card(whoops, {.title = "WHOOPS!", .size = {820, 900}});
  theme::Sway(theme::Icon(card, "warning", {.at = {0, 140}, .size = 280}));
  whoops.txtDesc =
      theme::Label(card, "txtDesc",
                   {.at = {0, -90}, .box = {660, 140}, .text = "Something went wrong.\nPlease try again."});
  whoops.btnReload = theme::Button(card, "btnReload",
                                   {.at = {0, -275}, .face = Face::Blue, .icon = "retry", .label = "Reload"});
}

}  // namespace hexpour
