/*
 * Builds the goal card and times its life through its animation clips: the idle clip ends the
 * reading time by hiding the card, and the hide clip starts the play.
 */
#include "game/screens/level/popup_requirment.h"
#include "game/theme/card.h"

namespace hexpour {
namespace {

constexpr float kReadingSeconds = 0.95f;

Text& AddGoal(Node& card, std::string name, std::string_view icon) {
  // All plates start at the same spot; ShowGoals spreads them sideways and keeps this height.
  Node& plate = theme::Panel(card, {.at = {0, -70}, .size = {230, 290}});
  theme::Icon(plate, icon, {.at = {0, 45}, .size = 170});
  return theme::Title(plate, std::move(name), {.at = {0, -88}, .box = {200, 0}, .size = 80});
}

}  // namespace

void BuildView(Popup_Requirment& popup) {
  Node& card = theme::Card(popup, {.size = {860, 620}, .close = "", .titleName = "txtLevel"});
  popup.txtLevel = theme::TitleOf(card);
  theme::Label(card, "", {.at = {0, 135}, .size = 58, .text = "Your goal"});
  popup.txtRequirment = AddGoal(card, "txtRequirment", "tile");
  popup.txtWood = AddGoal(card, "txtWood", "plank");
  popup.txtIce = AddGoal(card, "txtIce", "ice");

  popup.anim->GetClip("idle").Event(kReadingSeconds, [&popup] { popup.OnHide(); });
  // It flies up to where the goal bar opens.
  popup.anim->GetClip("open").Y(card, 0.0f);
  // The event sits at time 0, so the goal bar opens while the card is still flying up and
  // shrinking.
  popup.anim->GetClip("hide")
      .Y(card, {{0, 0}, {theme::kHideTime, 500, Ease::InQuad}})
      .Scale(card, {{0, 1}, {theme::kHideTime, 0.4f, Ease::InQuad}})
      .Event(0, [&popup] { popup.OnShowRequirment(); });
}

}  // namespace hexpour
