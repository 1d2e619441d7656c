// The rate dialog and the rate panel, which share their row of stars.
#include <fmt/core.h>

#include "game/screens/rate/popup_rate.h"
#include "game/screens/rate/rate_manager.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 128;
constexpr int kPanelOrder = 15;

// Pairs the part that takes the tap with the empty star drawn on it, so each view can attach its
// own handlers and its own way of lighting.
struct StarButton {
  UIButton& button;
  Image& star;
};

std::vector<StarButton> AddStars(Node& card, float y) {
  Node& row = theme::Panel(card, {.at = {0, y}, .size = {730, 180}});
  std::vector<StarButton> stars;
  for (int i = 0; i < kStars; ++i) {
    // kStars / 2 is 2 in whole numbers, so the centres run from -276 to 276 in steps of 138. With
    // half a star, 64, added, the row reaches 340 either way and fits the panel's 365.
    UIButton& button = theme::BareButton(row, fmt::format("btnStar{}", i + 1),
                                         {.at = {(i - kStars / 2) * 138, 0}, .size = Vec2(kStarSize)});
    stars.push_back({button, theme::Icon(button, "star_empty", {.size = kStarSize})});
  }
  return stars;
}

}  // namespace

void BuildView(Popup_Rate& rate) {
  Node& card = theme::Card(rate, {.title = "RATE US", .size = {860, 1100}});
  theme::Rays(card, {0, 240}, 420);
  theme::Pulse(theme::Icon(card, "app", {.at = {0, 240}, .size = 260}), 0.04f, 2);
  theme::Label(card, "", {.at = {0, 45}, .size = 62, .text = "Enjoying Hexpour?"});
  theme::Label(
      card, "",
      {.at = {0, -25}, .size = 42, .text = "Tap a star to tell us how much.", .color = theme::kSoftInk});

  Ref<UIButton>* buttons[] = {&rate.btnStar1, &rate.btnStar2, &rate.btnStar3, &rate.btnStar4, &rate.btnStar5};
  for (const auto& [button, star] : AddStars(card, -170)) {
    *buttons[rate.imgStars.size()] = button;
    rate.imgStars.push_back(star);
    ParticleSystem& burst = theme::Burst(button, "", {0, 0}, 100);
    button.ClickEvent.Subscribe(burst, [&burst] { burst.Play(); });
  }
  // LightStars swaps these two sprites on the same image, and OnRate reads the choice back by
  // comparing with sprOnStar.
  rate.sprOnStar = theme::IconSprite("star");
  rate.sprOffStar = theme::IconSprite("star_empty");
  rate.btnRate = theme::Button(card, "btnRate", {.at = {0, -380}, .label = "Rate"});
}

void BuildView(RateManager& panel) {
  Node& root = panel;
  root.Stretch();
  panel.canvas = root.Add<Canvas>(kPanelOrder);
  panel.btnBackdrop = theme::Dim(root, "btnBackdrop").GetNode().Add<Button>();
  // Keeps the backdrop, which covers the whole screen, at full size while it is held.
  panel.btnBackdrop->heldScale = 1;

  Node& card = theme::Frame(root, "", {.size = {860, 760}});
  theme::Icon(card, "app", {.anchor = theme::kTop, .size = 220});
  panel.titleObject =
      theme::Label(card, "titleObject", {.at = {0, 200}, .size = 62, .text = "Enjoying Hexpour?"}).GetNode();
  panel.feedbackObj =
      theme::Label(card, "feedbackObj",
                   {.at = {0, 130}, .size = 42, .text = "Tap a star to rate it.", .color = theme::kSoftInk})
          .GetNode();
  // Lies between the title at 200 and the hint at 130, so it would overlap them. ShowFeedback
  // takes both away as it shows this text.
  panel.thanksObject = theme::Label(card, "thanksObject",
                                    {.at = {0, 170}, .text = "Thank you!\nWe will keep making it better."})
                           .GetNode();
  panel.thanksObject->SetActive(false);

  for (const auto& [button, star] : AddStars(card, -10)) {
    // The capture is evaluated before the push_back below, so the first star gets 0 and the fifth
    // 4, as OnStarClick expects.
    button.ClickEvent.Subscribe(panel,
                                [&panel, value = std::ssize(panel.starsOn)] { panel.OnStarClick(value); });
    // Here a full star lies over the empty one and is switched on and off, where the dialog swaps
    // sprites instead.
    panel.starsOn.push_back(theme::Icon(button, "star", {.size = kStarSize}).GetNode());
  }
  // Grey and green share one place, and LightStars shows the grey one until a star is lit. Being
  // disabled, it takes no presses.
  UIButton& waiting =
      theme::Button(card, "objSubmitGray", {.at = {0, -215}, .face = Face::Grey, .label = "Submit"});
  waiting.SetEnabled(false);
  panel.objSubmitGray = waiting.GetNode();
  UIButton& submit = theme::Button(card, "objSubmitGreen", {.at = {0, -215}, .label = "Submit"});
  // Submitting just closes the panel, because a tap on the fifth star has already gone to the
  // review by itself.
  submit.ClickEvent.Subscribe(panel, [&panel] { panel.HidePopup(); });
  panel.objSubmitGreen = submit.GetNode();
  theme::PopIn(root, card);
}

}  // namespace hexpour
