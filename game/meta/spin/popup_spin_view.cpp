/*
 * Builds the wheel dialog: prizes on a turning face, a still rim with blinking bulbs, and a
 * pointer that reacts to the turn. The angles stored while the prizes are placed are the ones the
 * spin later stops at, so picture and payment agree. The pointer has no link to the spin's
 * animation; it reads the wheel's current angle and follows any movement. Parts added later are
 * drawn over earlier ones, which puts the pointer on top of the wheel.
 */
#include <fmt/core.h>

#include "game/meta/reward/reward_view.h"
#include "game/meta/spin/popup_spin.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr Vec2 kWheelAt{0, 150};
constexpr float kWheelSize = 860;
// A whole-number division, so the segments close the circle exactly only if their count divides
// 360.
constexpr int kSegmentAngle = 360 / kWheelSegments;

// More coins make a larger heap.
std::string_view IconOf(const RewardItem& prize) {
  if (prize.kind != RewardKind::Coins) return RewardIcon(prize.kind);
  // An amount of 100 or more gets the largest heap, 10 to 99 the middle one, and less the
  // smallest.
  return prize.amount >= 100 ? "coins_4" : prize.amount >= 10 ? "coins_2" : "coins_1";
}

void AddWheel(Popup_Spin& spin, Node& body) {
  Node& wheel = theme::Icon(body, "spin/face", {.at = kWheelAt, .size = kWheelSize, .name = "rectWheel"});
  spin.rectWheel = wheel;
  for (int i = 0; i < kWheelSegments; ++i) {
    spin.angles[i] = i * kSegmentAngle;
    Node& spoke = theme::Box(wheel, "");
    // The spoke is turned clockwise by the same angle that is stored, so turning the wheel by the
    // stored angle cancels it and brings the prize upright to the top.
    spoke.SetLocalEulerAngles({0, 0, -spin.angles[i]});
    // Needs every segment to pay something, since an empty list has no front. Only the first kind
    // of a prize is pictured.
    const RewardItem prize = kWheel[i].prize.Items().front();
    theme::Icon(spoke, IconOf(prize), {.at = {0, 272}, .size = 140, .name = fmt::format("imgPrize[{}]", i)});
    theme::Title(spoke, "", {.at = {0, 178}, .box = {112, 0}, .size = 58, .text = AmountText(prize)});
  }
  // The rim and the star belong to the body and not to the wheel, so they stay still while it
  // turns.
  theme::Icon(body, "spin/rim", {.at = kWheelAt, .size = kWheelSize});
  theme::Icon(body, "star", {.at = kWheelAt + Vec2(0, 6), .size = 96});
}

// Two sets of bulbs take turns around the rim.
void AddLights(Node& body) {
  constexpr int kBulbs = 16;
  constexpr float kPeriod = 1;
  Node& lights = theme::Box(body, "", {.at = kWheelAt});
  Clip& clip = lights.Add<Animator>().AddClip("blink", kPeriod).Loop().Ambient();
  for (int i = 0; i < kBulbs; ++i) {
    // Sine for x and cosine for y put bulb 0 at the top and the rest clockwise, 22.5 degrees
    // apart. Odd bulbs start lit and even ones dark.
    const float angle = glm::radians(360.0f * i / kBulbs), lit = i % 2;
    Image& glow =
        theme::Icon(lights, "fx/glow", {.at = 392.0f * Vec2(std::sin(angle), std::cos(angle)), .size = 90});
    glow.additive = true;
    // The last key equals the first, so the loop has no jump.
    clip.Alpha(glow, {{0, lit}, {kPeriod / 2, 1 - lit, Ease::InOutSine}, {kPeriod, lit, Ease::InOutSine}});
  }
}

// Each peg that passes under it knocks it aside.
void AddPointer(Popup_Spin& spin, Node& body) {
  Node& pin = theme::Box(body, "", {.at = kWheelAt + Vec2(0, 432)});
  theme::Icon(pin, "wheel_pointer", {.at = {0, -22}, .size = 160, .name = "imgPointer"});
  // The tracked value is constant and ignored; the track serves to run this function as the clip
  // plays.
  pin.Add<Animator>().AddClip("flick", 1).Loop().Track(0.0f, [&pin, &spin](float) {
    // The pegs lie between segments, half a segment from each centre. The remainder is the signed
    // distance to the nearest peg, so it works for the large negative angles of a spin too.
    const float fromPeg =
        std::remainder(spin.rectWheel->LocalEulerAngles().z + kSegmentAngle / 2.0f, kSegmentAngle);
    // The tilt is 24 degrees with a peg right under the pointer, 12 at a distance of 5 degrees,
    // and none from 10 degrees on.
    pin.SetLocalEulerAngles({0, 0, 24 * Clamp01(1 - std::abs(fromPeg) / 10)});
  });
}

}  // namespace

void BuildView(Popup_Spin& spin) {
  spin.GetNode().Stretch();
  theme::Dim(spin);
  Node& body = theme::Box(spin, "", {.at = {0, -30}});
  theme::Rays(body, kWheelAt, 1400, theme::kGold.WithAlpha(0.45f));
  theme::Ribbon(body, "", "LUCKY WHEEL", {.at = {0, 735}, .size = {720, 180}});
  spin.SetCloseControl(theme::CloseButton(body, "btnClose", {415, 750}, theme::kCentre));

  Node& base = theme::Frame(body, "", {.at = {0, -470}, .size = {860, 560}});
  spin.txtDesc = theme::Label(base, "txtDesc", {.at = {0, 125}, .box = {720, 0}, .size = 50});
  spin.imgProcess = theme::Bar(base, "imgProcess", {.at = {0, 35}, .width = 620});
  spin.txtProcess = theme::Title(base, "txtProcess", {.at = {0, 37}, .size = 46});
  spin.btnSpin = theme::Button(base, "btnSpin", {.at = {0, -115}, .size = {460, 150}, .label = "Spin"});
  theme::LabelOf(*spin.btnSpin).style.outlineColor = theme::kInk;
  spin.imgBtnSpin = spin.btnSpin->GetNode().Get<Image>();
  // CallStart picks index 0 when a spin is ready and 1 otherwise, so the green face must come
  // first.
  spin.sprOnOff = {theme::ButtonSprite(Face::Green), theme::ButtonSprite(Face::Grey)};

  AddWheel(spin, body);
  AddLights(body);
  AddPointer(spin, body);
  theme::AnimateAsDialog(spin, body);
}

}  // namespace hexpour
