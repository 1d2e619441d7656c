/*
 * Lays out the card for a locked slot: a swaying lock over rays, a description and two ways to
 * pay. The texts and buttons are stored in the popup, and CallStart writes to them, so this must
 * run first.
 */
#include "game/screens/dialogs/popup_get_stack_hexa.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {

void BuildView(Popup_GetStackHexa& popup) {
  Node& card = theme::Card(popup, {.title = "LOCKED SLOT", .size = {860, 900}});
  theme::Rays(card, {0, 120}, 460);
  theme::Sway(theme::Icon(card, "lock", {.at = {0, 120}, .size = 270}));
  popup.txtDesc = theme::Label(card, "txtDesc", {.at = {0, -115}, .box = {720, 0}});

  // Both buttons share this spot, which works because CallStart shows at most one of them.
  constexpr Vec2 kAt{0, -280};
  popup.btnCoin = theme::Button(
      card, "btnCoin",
      {.at = kAt, .size = {340, 150}, .face = Face::Gold, .icon = "coin", .labelName = "txtCoin"});
  popup.txtCoin = theme::LabelOf(*popup.btnCoin);
  popup.btnAds =
      theme::Button(card, "btnAds", {.at = kAt, .face = Face::Gold, .icon = "video", .label = "Unlock"});
}

}  // namespace hexpour
