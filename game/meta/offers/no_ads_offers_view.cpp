/*
 * Lays out the two dialogs that offer to remove the advertisements. Each BuildView makes a card
 * with its own pictures and promises, then hands it to AddOfferButton, which adds the part that
 * both share and fills the references that NoAdsPopup switches between.
 */
#include "game/meta/offers/no_ads_offers.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

void AddOfferButton(NoAdsPopup& popup, Node& card) {
  // Button and notice share this place, as ShowOffer shows just one of them.
  const Vec2 at{0, 165};
  popup.btnCoin = theme::Button(
      card, "btnCoin",
      {.at = at, .anchor = theme::kBottom, .size = {520, 150}, .face = Face::Gold, .label = "Remove Ads"});
  theme::Shine(*popup.btnCoin->GetNode().Get<Image>());

  Node& removed = theme::Box(card, "trfAdsRemoved", {.at = at, .anchor = theme::kBottom, .size = {520, 150}});
  theme::Icon(removed, "check", {.at = {-205, 0}, .size = 110});
  theme::Label(removed, "", {.at = {55, 0}, .size = 68, .text = "Ads removed!"});
  theme::PopIn(removed, removed);
  popup.trfAdsRemoved = removed;

  // The confetti hangs on the card, not on the button, because the button is switched off by the
  // very click that sets it off.
  ParticleSystem& confetti = theme::Confetti(card, "", {0, -100});
  popup.btnCoin->ClickEvent.Subscribe(confetti, [&confetti] { confetti.Play(); });
}

}  // namespace

void BuildView(Popup_RemoveAds& popup) {
  constexpr std::pair<const char*, const char*> kPromises[] = {
      {"check", "No banners"}, {"check", "No ads between levels"}, {"video", "Reward videos stay"}};

  Node& card = theme::Card(popup, {.title = "REMOVE ADS", .size = {860, 1180}});
  theme::Rays(card, {0, 255}, 440);
  theme::Pulse(theme::Icon(card, "no_ads", {.at = {0, 255}, .size = 310}), 0.04f, 1.8f);
  Node& list = theme::Panel(card, {.at = {0, -135}, .size = {700, 320}});
  // Three lines, at 96, 0 and -96, are centred on the panel. A fourth promise would need another
  // start and a taller panel.
  float y = 96;
  for (const auto& [icon, text] : kPromises) {
    theme::Icon(list, icon, {.at = {-265, y}, .size = 76});
    theme::Label(list, "", {.at = {60, y}, .box = {520, 0}, .text = text, .align = theme::kLeft});
    y -= 96;
  }
  AddOfferButton(popup, card);
}

void BuildView(Popup_NoAds24h& popup) {
  Node& card = theme::Card(popup, {.title = "SPECIAL OFFER", .size = {860, 1180}});
  Node& stage = theme::Panel(
      card,
      {.at = {0, 170}, .size = {700, 520}, .color = theme::ColorsOf(Face::Violet).fill, .outlined = true});
  theme::Rays(stage, {0, 0}, 510, kWhite);
  // The opposite signs of the two angles make the pictures at either side sway against each other.
  theme::Sway(theme::Icon(stage, "tiles", {.at = {-235, -130}, .size = 190}), 7, 3);
  theme::Sway(theme::Icon(stage, "gift", {.at = {235, -130}, .size = 180}), -7, 3);
  Node& sign = theme::Icon(stage, "no_ads", {.at = {0, -15}, .size = 320});
  // As a child of the sign, the crown pulses along with it.
  theme::Icon(sign, "crown", {.at = {-70, 168}, .size = 170}).GetNode().SetLocalEulerAngles({0, 0, 22});
  theme::Pulse(sign, 0.04f, 1.8f);
  theme::Sparkles(stage, "", {.size = {600, 420}});
  theme::Label(card, "", {.at = {0, -165}, .box = {700, 0}, .size = 72, .text = "Play without a break!"});
  theme::Label(card, "",
               {.at = {0, -255},
                .box = {700, 0},
                .size = 46,
                .text = "No banners, no pop-up ads. For good.",
                .color = theme::kSoftInk});
  AddOfferButton(popup, card);
}

}  // namespace hexpour
