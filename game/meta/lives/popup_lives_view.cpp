/*
 * Builds the lives dialog and fills the popup's references to the parts that change. The row of
 * hearts stands above two panels that share one place: the refill offers and the notice that all
 * lives are there, of which ShowLives shows one at a time. Every gain of lives sets the trigger
 * that runs the "gain" clip on the hearts.
 */
#include "game/foundation/data_config.h"
#include "game/meta/lives/popup_lives.h"
#include "game/screens/widgets/ui_heart.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr float kHeartStep = 134;
// Size and place are shared by both lower panels, so that one can stand in for the other.
constexpr Vec2 kLowerSize{720, 560};
constexpr Vec2 kLowerAt{0, -140};

// Each heart lies over its own socket, which shows while that life is missing.
Node& AddHearts(Popup_Lives& popup, Node& card) {
  Node& row = theme::Panel(card, {.at = {0, 255}, .size = {720, 190}});
  for (int i = 0; i < kMaxLives; ++i) {
    Node& socket =
        theme::Icon(row, "heart_empty", {.at = {(i - kMaxLives / 2) * kHeartStep, 0}, .size = 126});
    // The heart is a child of its socket, so switching it off leaves the socket in view.
    Image& heart = theme::Icon(socket, "heart", {.size = 126});
    theme::PopIn(heart, heart);
    // ShowLives switches on the first hearts by index, so they must be added from left to right.
    popup.imgLives.push_back(heart);
  }
  const Color red = theme::ColorsOf(Face::Red).fill;
  popup.vfxHeart1 = theme::Burst(row, "", {-kHeartStep, 0}, 200, red);
  popup.vfxHeart2 = theme::Burst(row, "", {kHeartStep, 0}, 200, red);
  return row;
}

// The lives that it gives stand on its left, and what it takes on its right. Returns the former's text.
Text& AddGain(Node& button, std::string name, Face face) {
  // The returned text hangs on this heart, so the number lies on the heart itself.
  Node& heart = theme::Icon(button, "heart", {.at = {-215, 10}, .size = 116});
  theme::Title(button, "",
               {.at = {-50, 10},
                .size = 64,
                .text = face == Face::Green ? "Refill" : "Free",
                .outline = theme::ColorsOf(face).outline});
  return theme::Title(heart, std::move(name),
                      {.at = {0, 4}, .size = 52, .outline = theme::ColorsOf(Face::Red).outline});
}

void AddRefill(Popup_Lives& popup, Node& card) {
  Node& panel = theme::Box(card, "trfRefill", {.at = kLowerAt, .size = kLowerSize});
  popup.trfRefill = panel;
  theme::Label(panel, "", {.at = {-165, 190}, .text = "Next life in"});
  popup.txtCD = theme::Counter(panel, "txtCD", {.at = {165, 190}, .size = {270, 84}, .icon = "clock"});

  popup.btnAddLive = theme::Button(panel, "btnAddLive", {.at = {0, 10}, .size = {620, 160}});
  // Text and price stay empty here, since ShowLives works them out from the lives and coins.
  popup.txtAddLiveCoin = AddGain(*popup.btnAddLive, "txtAddLiveCoin", Face::Green);
  theme::Icon(*popup.btnAddLive, "coin", {.at = {135, 10}, .size = 84});
  popup.txtLiveCoin =
      theme::Title(*popup.btnAddLive, "txtLiveCoin",
                   {.at = {225, 10}, .size = 68, .outline = theme::ColorsOf(Face::Green).outline});

  popup.btnAddLiveAds =
      theme::Button(panel, "btnAddLiveAds", {.at = {0, -175}, .size = {620, 160}, .face = Face::Gold});
  // A video gives one life whatever is missing, so this text is set once and no reference is kept.
  AddGain(*popup.btnAddLiveAds, "", Face::Gold).SetText("+1");
  theme::Icon(*popup.btnAddLiveAds, "video", {.at = {190, 10}, .size = 110});
}

void AddFull(Popup_Lives& popup, Node& card) {
  Node& panel = theme::Box(card, "trfFull", {.at = kLowerAt, .size = kLowerSize});
  popup.trfFull = panel;
  theme::Rays(panel, {0, 70}, 420);
  Node& heart = theme::Icon(panel, "heart", {.at = {0, 70}, .size = 290});
  theme::Icon(heart, "check", {.at = {105, -85}, .size = 130});
  theme::Pulse(heart);
  theme::Label(panel, "", {.at = {0, -180}, .size = 68, .text = "Your lives are full!"});
}

}  // namespace

void BuildView(Popup_Lives& popup) {
  Node& card = theme::Card(popup, {.title = "LIVES", .size = {860, 1000}});
  AddRefill(popup, card);
  AddFull(popup, card);
  // The row is kept because the "gain" clip below scales it as a whole.
  Node& hearts = AddHearts(popup, card);
  popup.txtCoin = theme::HomeCoins(popup, "txtCoin");
  popup.txtCoinLevel = theme::CornerCoins(popup, "txtCoinLevel");
  popup.uiHeart = UIHeart::AddTo(popup, {.at = {-122, -95}, .anchor = theme::kTop});

  // The trigger's name must match the one that Gained sets. It is bound to the idle clip, to which
  // "gain" returns at its end, ready for the next one.
  popup.anim->GetClip("idle").On("OnLive", "gain");
  // The scale starts and ends at 1, so the row is left as it was.
  popup.anim->AddClip("gain", 0.5f)
      .Scale(hearts, {{0, 1}, {0.15f, 1.1f, Ease::OutQuad}, {0.5f, 1, Ease::OutBack}})
      .Event(0.02f, [&popup] { popup.PlayFxHeart1(); })
      .Event(0.15f, [&popup] { popup.PlayFxHeart2(); })
      .Then("idle");
}

}  // namespace hexpour
