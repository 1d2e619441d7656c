/*
 * Builds the win card with all that surrounds it, and ties the dialog's methods to its opening
 * clip. Rays, stars and confetti sit on a crown behind the card, the goal, prizes, piggy bank and
 * buttons on the card, and the coin counter and streak flag on the dialog itself. What the dialog
 * fills, moves or plays later is stored in its fields, so this has to run before CallStart.
 */
#include <fmt/core.h>

#include "game/screens/dialogs/popup_win.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

struct Star {
  Vec2 at;
  float size, tilt, delay;
};

constexpr Star kStars[] = {{{-225, 0}, 200, 16, 0.15f}, {{225, 0}, 200, -16, 0.3f}, {{0, 20}, 260, 0, 0.45f}};

// They rise from behind the card, one after another.
void AddStars(Popup_Win& win, Node& crown) {
  theme::Rays(crown, {0, -60}, 1150, theme::kGold.WithAlpha(0.55f));
  Clip& clip = crown.Add<Animator>().AddClip("rise", 1);
  for (const auto& [at, size, tilt, delay] : kStars) {
    Node& star = theme::Icon(crown, "star", {.at = at, .size = size});
    // A star takes 0.3 seconds from its delay, growing from nothing while it turns 90 degrees into
    // its tilt. The left one turns from 106 to 16 between 0.15 and 0.45.
    clip.Scale(star, {{delay, 0}, {delay + 0.3f, 1, Ease::OutBack}})
        .Turn(star, {{delay, tilt + 90}, {delay + 0.3f, tilt, Ease::OutCubic}});
  }
  win.vfxStar = theme::Burst(crown, "", kStars[2].at, 240);
  // The burst belongs to the big middle star, which grows from 0.45 to 0.75, and goes off halfway
  // through that.
  clip.Event(0.6f, [&win] { win.ShowFXStar(); });
}

// The picture is kept beside the amount because the flying coins set out from it.
struct Prize {
  Node& icon;
  Text& amount;
};

Prize AddPrize(Node& card, float x, const char* icon, std::string name) {
  Node& plate = theme::Panel(card, {.at = {x, 90}, .size = {340, 320}});
  theme::Icon(plate, "fx/glow", {.at = {0, 45}, .size = 300});
  Node& picture = theme::Icon(plate, icon, {.at = {0, 48}, .size = 190});
  theme::Sparkles(plate, "", {.at = {0, 45}, .size = {260, 180}});
  return {picture, theme::Title(plate, std::move(name), {.at = {0, -100}, .size = 84})};
}

// Returns the piggy's picture, so that BuildView can place the burst for the arriving savings on
// it.
Node& AddPiggyBank(Popup_Win& win, Node& card) {
  win.btnPiggy = theme::BareButton(card, "btnPiggy", {.at = {0, -215}, .size = {700, 190}});
  Node& row = theme::Panel(*win.btnPiggy, {.size = {700, 190}});
  theme::Label(row, "", {.at = {75, 46}, .size = 44, .text = "Piggy Bank"});
  win.imgCurrentPigy = theme::Bar(row, "imgCurrentPigy", {.at = {75, -28}, .width = 490, .face = Face::Gold});
  win.txtCurrentPigy = theme::Title(row, "txtCurrentPigy", {.at = {75, -26}, .size = 44});
  Node& piggy = theme::Icon(row, "piggy", {.at = {-255, 0}, .size = 160});
  theme::Sway(piggy);
  return piggy;
}

void AddStreakFlag(Popup_Win& win) {
  Node& flag =
      theme::Box(win, "trfFlag", {.at = {-150, -100}, .anchor = theme::kTopRight, .size = {240, 130}});
  theme::Capsule(flag, "", Face::Violet, {.size = {240, 130}}).border.scale = 0.8f;
  theme::Pulse(theme::Icon(flag, "flame", {.at = {-132, 10}, .size = 130}));
  win.txtWinStreak = theme::Title(
      flag, "txtWinStreak", {.at = {26, 0}, .size = 42, .outline = theme::ColorsOf(Face::Violet).outline});
  theme::PopIn(flag, flag);
  win.trfFlag = flag;
}

}  // namespace

void BuildView(Popup_Win& win) {
  Node& card = theme::Card(win, {.size = {860, 1200}, .at = {0, -70}, .close = "", .titleName = "txtLevel"});
  win.txtLevel = theme::TitleOf(card);
  Node& crown = theme::Box(win, "", {.at = {0, 660}});
  // Taking the card's place among the siblings pushes the card one further, so the crown is drawn
  // behind it.
  crown.SetSiblingIndex(card.SiblingIndex());
  AddStars(win, crown);
  for (const float x : {-330.0f, 330.0f}) win.vfxBumbums.push_back(theme::Confetti(crown, "", {x, -100}));

  Node& goal = theme::Panel(card, {.at = {0, 360}, .size = {700, 150}});
  theme::Icon(goal, "tiles", {.at = {-255, 0}, .size = 104});
  theme::Label(goal, "", {.at = {-50, 0}, .size = 44, .text = "Tiles collected"});
  win.txtRequirment = theme::Title(goal, "txtRequirment", {.at = {175, 2}, .box = {140, 0}, .size = 66});
  theme::Icon(goal, "check", {.at = {292, 0}, .size = 76});

  const Prize coins = AddPrize(card, -180, "coins_2", "txtRewardCoin");
  const Prize savings = AddPrize(card, 180, "piggy", "txtRewardPigy");
  win.txtRewardCoin = coins.amount;
  win.txtRewardPigy = savings.amount;
  Node& piggy = AddPiggyBank(win, card);

  // The Next and video buttons get no position here, since CallStart places both according to
  // whether a video is offered.
  win.btnNext = theme::Button(card, "btnNext", {.size = {340, 150}, .label = "Next"});
  // The label is made from the same constant that PayCoins adds, so the promise and the payment
  // change together.
  win.btnAds = theme::Button(
      card, "btnAds",
      {.size = {340, 150}, .face = Face::Gold, .label = fmt::format("+{}", Popup_Win::kCoinReward)});
  theme::Icon(*win.btnAds, "video", {.at = {-96, 10}, .size = 84});
  theme::Icon(*win.btnAds, "coin", {.at = {94, 10}, .size = 76});

  win.txtCurrentCoin = theme::CornerCoins(win, "txtCurrentCoin");
  AddStreakFlag(win);
  // The flights come late because both their ends must be built: the prize's picture, and a burst
  // on the coin counter or the piggy.
  win.trfCoins =
      FlyingCoins::AddTo(win, coins.icon, theme::Burst(theme::IconOf(*win.txtCurrentCoin), "", {0, 0}, 110),
                         Popup_Win::kCoinReward);
  win.trfCoin2s = FlyingCoins::AddTo(win, savings.icon, theme::Burst(piggy, "", {0, 0}, 130), 8);

  // Confetti goes off halfway through the opening. The flag and the payment wait for its end, so
  // the numbers roll on a card that has arrived.
  win.anim->GetClip("open")
      .Event(theme::kOpenTime / 2, [&win] { win.ShowFX(); })
      .Event(theme::kOpenTime, [&win] {
        win.OnShowStreakFlag();
        // OnOpen credits the reward as well as showing it, so this event has to stay on the clip.
        win.OnOpen();
      });
}

}  // namespace hexpour
