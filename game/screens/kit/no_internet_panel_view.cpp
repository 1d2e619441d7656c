/*
 * Builds the dialog for a lost connection: a dimmed sheet with a framed card, an icon, a message
 * and one button. The sheet and the button are handed to NoInternetPanel through its fields.
 */
#include "engine/ui/canvas.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"
#include "sdk/kernel/screen/no_internet_panel.h"

namespace hexpour {
namespace {

// Over the game, under the curtain and the advertisements.
constexpr int kSortingOrder = 900;

}  // namespace

void BuildView(NoInternetPanel& panel) {
  panel.GetNode().Add<Canvas>(kSortingOrder);
  Node& popup = theme::Sheet(panel, "popup");
  panel.popup = popup;
  theme::Dim(popup);
  Node& card = theme::Frame(popup, "", {.size = {860, 980}});
  theme::Ribbon(card, "", "NO INTERNET", {.at = {0, -20}, .anchor = theme::kTop, .size = {940, 200}});
  Node& plate = theme::Panel(card, {.at = {0, 150}, .size = {700, 340}});
  theme::Sway(theme::Icon(plate, "no_wifi", {.size = 260}));
  theme::Label(card, "",
               {.at = {0, -125},
                .box = {700, 140},
                .size = 50,
                .text = "The connection is gone.\nPlease check your network."});
  // No handler is attached here, so the panel has to subscribe to the button itself. Leaving this
  // field unset would leave it without its way on.
  panel.continueButton =
      theme::ButtonFace(card, "continueButton", {.at = {0, -305}, .label = "Continue"}).Add<Button>();
  theme::PopIn(popup, card);
}

}  // namespace hexpour
