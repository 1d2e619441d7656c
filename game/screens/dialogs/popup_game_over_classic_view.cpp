/*
 * Builds the card of an endless game's end and the clips that present its result. After opening,
 * an empty clip branches on the trigger that CallStart sets, to a plain score or to a record with
 * badge and confetti. Both branches end in OnOpen, which sends the coins from the reward's icon to
 * the counter in the corner.
 */
#include "game/screens/dialogs/popup_game_over_classic.h"
#include "game/screens/widgets/flying_coins.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

// Returns the icon, beside which `amount` is made.
Node& AddFigure(Node& card, float x, std::string caption, std::string_view icon, std::string name,
                Ref<Text>& amount) {
  // Plates 345 wide at -182 and 182 leave a gap of 19 between them and end about level with the
  // score panel, which is 710 wide.
  Node& plate = theme::Panel(card, {.at = {x, -95}, .size = {345, 210}});
  theme::Label(plate, "", {.at = {0, 60}, .size = 46, .text = std::move(caption)});
  amount = theme::Title(plate, std::move(name), {.at = {55, -32}, .box = {190, 0}, .size = 74});
  return theme::Icon(plate, icon, {.at = {-100, -30}, .size = 104});
}

// The card opens, then shows the score plainly or as a record.
void AddVerdicts(Popup_GameOverClassic& popup, Node& record) {
  constexpr float kSeconds = 0.35f;
  Animator& anim = *popup.anim;
  // Hides the badge from the start, so that it shows only if the record clip scales it up.
  anim.GetClip("open").Scale(record, 0.0f).Then("verdict");
  anim.AddClip("verdict", 0).On("Score", "score").On("HighScore", "bestscore");
  // Returns the clip, so that the record can add its badge and confetti to the motion both
  // verdicts share.
  const auto addVerdict = [&](const char* name, const char* rest) -> Clip& {
    return anim.AddClip(name, kSeconds)
        .Scale(*popup.txtScore, {{0, 1}, {0.1f, 1.25f, Ease::OutQuad}, {kSeconds, 1, Ease::OutBack}})
        .Event(kSeconds, [&popup] { popup.OnOpen(); })
        .Then(rest);
  };
  addVerdict("score", "idle");
  addVerdict("bestscore", "idle_bestscore")
      .Scale(record, {{0, 0}, {kSeconds, 1, Ease::OutBack}})
      .Event(0, [&popup] { popup.ShowConfetti(); });
  // Takes the place of "idle" after a record, so it needs its own way to "hide". The badge is at
  // scale 1 at both ends, which joins the loop to itself and to the clip before without a jump.
  anim.AddClip("idle_bestscore", 1.2f)
      .Scale(record, {{0, 1}, {0.6f, 1.08f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}})
      .Loop()
      .Ambient()
      .On("OnHide", "hide");
}

}  // namespace

void BuildView(Popup_GameOverClassic& popup) {
  Node& card = theme::Card(popup, {.title = "GAME OVER", .size = {860, 940}, .close = ""});
  Node& score = theme::Panel(card, {.at = {0, 175}, .size = {710, 290}});
  theme::Label(score, "", {.at = {0, 92}, .size = 54, .text = "Score"});
  popup.txtScore =
      theme::Title(score, "txtScore", {.at = {0, -30}, .box = {600, 0}, .size = 170, .color = theme::kGold});
  Node& record = theme::Badge(
      score, "rectRecord", {.at = {-105, -40}, .size = {260, 72}, .face = Face::Violet, .text = "NEW BEST!"});
  record.SetLocalEulerAngles({0, 0, -10});

  AddFigure(card, -182, "Best", "crown", "txtHighScore", popup.txtHighScore);
  Node& reward = AddFigure(card, 182, "Reward", "coin", "txtReward", popup.txtReward);
  popup.btnReplay = theme::Button(
      card, "btnReplay",
      {.at = {-182, -305}, .size = {345, 150}, .face = Face::Blue, .icon = "home", .label = "Home"});
  popup.btnRevive = theme::Button(
      card, "btnRevive",
      {.at = {182, -305}, .size = {345, 150}, .face = Face::Gold, .icon = "video", .label = "Revive"});

  popup.txtCoin = theme::CornerCoins(popup, "txtCoin");
  // Hung on the counter's parent, so that the burst keeps its place beside the number.
  ParticleSystem& arrival = theme::Burst(*popup.txtCoin->GetNode().Parent(), "vfxCoin", {-105, 0}, 110);
  popup.coins = FlyingCoins::AddTo(popup, reward, arrival);
  // Comes last, because the clips dereference txtScore and animate the badge, which must both
  // exist by then.
  AddVerdicts(popup, record);
}

}  // namespace hexpour
