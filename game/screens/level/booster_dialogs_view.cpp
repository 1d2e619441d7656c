/*
 * Lays out the three booster dialogs and stores their widgets in the popup's fields, where Present
 * later puts the title, text and icon of the chosen booster. The unlock gift and the video offer
 * share a showcase on a full card, while the hint in play is a low frame at the top of the screen.
 */
#include "game/foundation/widgets/ui_handle.h"
#include "game/screens/level/booster_dialogs.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

void AddIcon(BoosterPopup& popup, Node& parent, Vec2 at, float size) {
  // Present indexes this list by BoosterType, so it must be filled in the order of kBoosters, once
  // per popup.
  for (const Booster& booster : kBoosters) popup.sprIcons.push_back(theme::IconSprite(booster.icon));
  // The first booster's icon merely fills the place until Present sets the right one.
  popup.imgIcon = theme::Icon(parent, kBoosters[0].icon, {.at = at, .size = size, .name = "imgIcon"});
  theme::Sway(*popup.imgIcon);
}

// The booster as a prize, over what it does.
void AddShowcase(BoosterPopup& popup, Node& card) {
  theme::Rays(card, {0, 130}, 560);
  AddIcon(popup, card, {0, 130}, 300);
  theme::Sparkles(card, "", {.at = {0, 130}, .size = {480, 340}});
  popup.txtDesc = theme::Label(card, "txtDesc", {.at = {0, -140}, .box = {660, 130}});
}

}  // namespace

void BuildView(Popup_UnlockBooster& popup) {
  // A press anywhere takes the gift.
  Node& backdrop = theme::Sheet(popup, "backdrop");
  backdrop.Add<UIHandle>().SetUpEventClick([&popup] { popup.OnHide(); });
  Node& card = theme::Card(popup, {.size = {820, 980}, .close = "", .titleName = "txtTitle"});
  backdrop.Add<Graphic>().presses = Presses::Takes;
  // The sheet was made before the card, so anything the card's builder put between them would
  // cover it. Moving it directly under the card lets it take the presses that miss the card.
  backdrop.SetSiblingIndex(card.SiblingIndex() - 1);

  popup.txtTitle = theme::TitleOf(card);
  theme::Title(
      card, "",
      {.at = {0, 150}, .anchor = theme::kTop, .size = 76, .text = "New booster!", .color = theme::kGold});
  AddShowcase(popup, card);
  // Claiming is simply closing: the popup grants the booster in its OnBackPressed.
  popup.SetCloseControl(theme::Button(card, "btnClose", {.at = {0, -315}, .label = "Claim"}));
}

void BuildView(Popup_UseBooster& popup) {
  popup.GetNode().Stretch();
  Node& card = theme::Frame(popup, "", {.at = {0, -175}, .anchor = theme::kTop, .size = {880, 280}});
  theme::Panel(card, {.at = {-290, 10}, .size = {180, 160}, .color = theme::ColorsOf(Face::Violet).fill});
  AddIcon(popup, card, {-290, 10}, 150);
  popup.txtTitle = theme::Title(
      card, "txtTitle",
      {.at = {95, 62}, .box = {530, 0}, .size = 62, .align = theme::kLeft, .color = theme::kGold});
  popup.txtDesc =
      theme::Label(card, "txtDesc", {.at = {95, -26}, .box = {530, 100}, .size = 42, .align = theme::kLeft});
  popup.SetCloseControl(theme::CloseButton(card, "btnClose", {-30, -40}));
  // This dialog is made from a bare frame instead of theme::Card, so its root is stretched and its
  // animation is added by hand.
  theme::AnimateAsDialog(popup, card);
}

void BuildView(Popup_WatchAdsBooster& popup) {
  Node& card = theme::Card(popup, {.size = {820, 980}, .titleName = "txtTitle"});
  popup.txtTitle = theme::TitleOf(card);
  AddShowcase(popup, card);
  // The button gets its action in CallStart, not here.
  popup.btnGet = theme::Button(
      card, "btnGet",
      {.at = {0, -315}, .size = {480, 150}, .face = Face::Gold, .icon = "video", .label = "Get one"});
}

}  // namespace hexpour
