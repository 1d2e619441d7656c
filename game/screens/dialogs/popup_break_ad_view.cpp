/*
 * Builds the card and the chain of clips that drives the dialog: open, notice, pay, hide. The
 * notice calls OnShowAd as it ends, and the OnHide trigger then moves it on to the paying.
 */
#include "game/screens/dialogs/popup_break_ad.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr float kNoticeSeconds = 1.5f;
constexpr float kPayingSeconds = 0.7f;

}  // namespace

void BuildView(Popup_BreakAd& popup) {
  Node& card = theme::Card(popup, {.title = "AD BREAK", .size = {760, 740}, .close = ""});
  theme::Rays(card, {0, 55}, 420);
  Node& prize = theme::Box(card, "", {.at = {0, 55}});
  theme::Icon(prize, "coin", {.at = {-70, 0}, .size = 190});
  theme::Title(prize, "", {.at = {105, 0}, .size = 130, .text = "+" + std::to_string(Popup_BreakAd::kCoins)});
  popup.vfxCollect = theme::Burst(card, "vfxCollect", {0, 55}, 260);
  theme::Label(card, "", {.at = {0, -140}, .box = {620, 0}, .text = "A short break, and coins for you"});
  Image& timer = theme::Bar(card, "", {.at = {0, -230}, .width = 520, .height = 52, .face = Face::Gold});
  // The clips keep this after the function returns; it refers to the bar in the tree, which must
  // live as long as they do.
  const auto setTimer = [&timer](float fill) { timer.fill = fill; };

  // The notice holds until the advertisement has gone.
  Animator& anim = *popup.anim;
  // Keeps the bar empty while the card opens, as an earlier showing left it full.
  anim.GetClip("open").Track(0.0f, setTimer).Then("notice");
  anim.AddClip("notice", kNoticeSeconds)
      .Track({{0, 0}, {kNoticeSeconds, 1}}, setTimer)
      .Event(0, [&popup] { popup.PlaySFX1(); })
      .Event(kNoticeSeconds, [&popup] { popup.OnShowAd(); })
      .On("OnHide", "pay");
  // Burst and sound start at 0.25 s, just as the prize begins to swell from 1 at 0.2 s to 1.3 at
  // 0.35 s.
  anim.AddClip("pay", kPayingSeconds)
      .Scale(prize, {{0.2f, 1}, {0.35f, 1.3f, Ease::OutQuad}, {kPayingSeconds, 1, Ease::OutBack}})
      .Event(0.25f, [&popup] { popup.PlayFx(); })
      .Event(0.25f, [&popup] { popup.PlaySFX2(); })
      .Then("hide");
}

}  // namespace hexpour
