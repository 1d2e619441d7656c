/*
 * Builds the lost-level dialog: a card with the missing tiles and the two ways to play on, a
 * rescue offer beneath it, and the coins and hearts at the top. The streak warning shares the
 * place of the tile count, and CallStart and WarnOfStreakLoss scale one away to show the other.
 * The references set here are used by the popup without tests, save for uiHeart in OnDisable, so
 * the view must be built before the dialog is used.
 */
#include "game/meta/reward/reward_view.h"
#include "game/screens/dialogs/popup_game_over.h"
#include "game/screens/widgets/ui_heart.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr Vec2 kPanelSize{710, 250};
constexpr Vec2 kChoiceSize{345, 150};

void AddTilesMissing(Popup_GameOver& popup, Node& card) {
  Node& info = theme::Panel(card, {.at = {0, 105}, .size = kPanelSize, .name = "rectInfo"});
  theme::Icon(info, "tiles", {.at = {-190, 0}, .size = 200});
  popup.txtValueHexa = theme::Title(info, "txtValueHexa", {.at = {120, 36}, .box = {360, 0}, .size = 130});
  theme::Label(info, "", {.at = {120, -68}, .size = 50, .text = "tiles to go"});
  popup.rectInfo = info;
  popup.rectTextInfo =
      theme::Label(card, "rectTextInfo",
                   {.at = {0, -82}, .box = {700, 0}, .size = 48, .text = "Clear two stacks and play on!"})
          .GetNode();
}

void AddStreakWarning(Popup_GameOver& popup, Node& card) {
  // Its top edge, at 55 + 175 = 230, matches that of the tile panel, at 105 + 125. It reaches down
  // to -120 and so also takes the place of the line of text at -82.
  Node& panel = theme::Panel(card, {.at = {0, 55}, .size = {kPanelSize.x, 350}, .name = "rectProcess"});
  theme::Label(panel, "",
               {.at = {0, 80},
                .box = {620, 140},
                .size = 54,
                .text = "Give up now and you will lose your win streak!"});
  // The bar spans -240 to 240, so the flame and the chest, centred at -255 and 255, sit over its
  // ends.
  popup.imgProcess = theme::Bar(panel, "imgProcess", {.at = {0, -80}, .width = 480, .face = Face::Gold});
  theme::Sway(theme::Icon(panel, "flame", {.at = {-255, -70}, .size = 150}));
  theme::Icon(panel, "chest_closed", {.at = {255, -72}, .size = 150});
  popup.rectProcess = panel;
}

void AddChoices(Popup_GameOver& popup, Node& card) {
  // No position is given to either button, as CallStart places them at each opening. This one has
  // its face made by hand, because the price is a text of its own that changes.
  popup.btnPlayOn = theme::Button(card, "btnPlayOn", {.size = kChoiceSize});
  Node& playOn = *popup.btnPlayOn;
  const Color outline = theme::ColorsOf(Face::Green).outline;
  theme::Title(playOn, "", {.at = {0, 36}, .size = 50, .text = "Play on", .outline = outline});
  theme::Icon(playOn, "coin", {.at = {-52, -20}, .size = 56});
  // Aligned left in a box that starts at 55 - 75 = -20, just past the coin's edge at -24, so the
  // price stays beside the coin however many digits it has.
  popup.txtCoin =
      theme::Title(playOn, "txtCoin",
                   {.at = {55, -20}, .box = {150, 0}, .size = 50, .align = theme::kLeft, .outline = outline});
  popup.rectPlayOn = playOn;

  popup.btnRevive = theme::Button(
      card, "btnRevive", {.size = kChoiceSize, .face = Face::Gold, .icon = "video", .label = "Revive"});
  popup.rectRevive = popup.btnRevive->GetNode();
}

void AddRescueOffer(Popup_GameOver& popup, Node& card) {
  // Hangs below the card: with half its height at 210, its top edge lies 15 under the card's
  // bottom. The card itself is raised by 190 to make room.
  Node& offer = theme::Frame(card, "", {.at = {0, -225}, .anchor = theme::kBottom, .size = {860, 420}});
  Node& plate = theme::Panel(offer, {.at = {0, 82}, .size = {710, 156}});
  // Drawn from the same constant that OnRescueOffer grants, so what is shown and what is given
  // stay alike.
  RewardItems(plate, Popup_GameOver::kRescue, {.at = {0, 2}, .width = 680, .iconSize = 116});

  theme::Title(
      offer, "",
      {.at = {-165, -72}, .box = {380, 0}, .size = 60, .text = "Rescue offer", .color = theme::kGold});
  popup.btnRescueOffer = theme::Button(
      offer, "btnRescueOffer",
      {.at = {205, -74}, .size = {300, 124}, .face = Face::Gold, .icon = "gift", .label = "Take"});
  theme::Shine(*popup.btnRescueOffer->GetNode().Get<Image>());
  ParticleSystem& burst = theme::Burst(offer, "", {0, 80}, 360);
  // Adds only the burst; the reward comes from the handler that Start sets on the button.
  popup.btnRescueOffer->ClickEvent.Subscribe(burst, [&burst] { burst.Play(); });
}

}  // namespace

void BuildView(Popup_GameOver& popup) {
  Node& card =
      theme::Card(popup, {.title = "OUT OF SPACE", .size = {860, 760}, .at = {0, 190}, .close = "btnX"});
  popup.btnX = popup.closeControl;
  AddTilesMissing(popup, card);
  AddStreakWarning(popup, card);
  AddChoices(popup, card);
  AddRescueOffer(popup, card);

  popup.txtCoinBase = theme::CornerCoins(popup, "txtCoinBase");
  popup.uiHeart = UIHeart::AddTo(popup, {.at = {-190, -95}, .anchor = theme::kTopRight});
}

}  // namespace hexpour
