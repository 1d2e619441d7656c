/*
 * Lays out the piggy bank dialog and fills the references that Popup_Piggy updates: the bar, its
 * text, the button's picture and the two coin counters.
 */
#include "game/meta/piggy/popup_piggy.h"
#include "game/screens/widgets/flying_coins.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {

void BuildView(Popup_Piggy& piggy) {
  Node& card = theme::Card(piggy, {.title = "PIGGY BANK", .size = {860, 1180}});
  theme::Rays(card, {0, 215}, 520);
  theme::Icon(card, "coins_3", {.at = {-235, 100}, .size = 190});
  theme::Icon(card, "coins_2", {.at = {235, 95}, .size = 180});
  Node& bank = theme::Icon(card, "piggy", {.at = {0, 215}, .size = 390});
  theme::Sway(bank, 3);
  theme::Sparkles(card, "", {.at = {0, 215}, .size = {560, 360}});

  piggy.imgProcess =
      theme::Bar(card, "imgProcess", {.at = {20, -65}, .width = 620, .height = 80, .face = Face::Gold});
  piggy.txtProcess = theme::Title(card, "txtProcess", {.at = {20, -63}, .size = 52});
  theme::Icon(card, "coin", {.at = {-290, -65}, .size = 112});
  piggy.txtDesc = theme::Label(card, "txtDesc", {.at = {0, -220}, .box = {700, 150}});

  piggy.btnCoin = theme::Button(card, "btnCoin", {.at = {0, -425}, .size = {460, 150}, .label = "Open"});
  theme::LabelOf(*piggy.btnCoin).style.outlineColor = theme::kInk;
  // CallStart swaps this picture's sprite, so it has to be the button's own image.
  piggy.imgButton = piggy.btnCoin->GetNode().Get<Image>();
  // The order matters: CallStart takes entry 0 for a full bank and entry 1 otherwise.
  piggy.sprOnOff = {theme::ButtonSprite(Face::Green), theme::ButtonSprite(Face::Grey)};

  piggy.txtCoin = theme::HomeCoins(piggy, "txtCoin");
  piggy.txtCoinLevel = theme::CornerCoins(piggy, "txtCoinLevel");
  // Each counter gets its own flight of coins from the bank, ending in a burst at its icon, and
  // Empty plays the one whose counter is showing.
  const auto flyTo = [&](Text& coins) {
    return &FlyingCoins::AddTo(piggy, bank, theme::Burst(theme::IconOf(coins), "", {0, 0}, 110), 16);
  };
  piggy.trfCoins = flyTo(*piggy.txtCoin);
  piggy.trfCoinsLevel = flyTo(*piggy.txtCoinLevel);
}

}  // namespace hexpour
