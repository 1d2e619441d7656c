/*
 * Builds the page of moving widgets and the star panel that opens from it. BuildUtilitiesPage sets
 * out four exhibits, each with one motion script, and the buttons that replay one or open a rate
 * panel. BuildView draws the star panel as two sheets on one card, the question and the thanks.
 * Its stars and answers carry scripts with a threshold, all listed in the panel's `starScripts`,
 * and these decide what is lit, shown or can be pressed.
 */
#include <fmt/core.h>

#include "game/screens/rate/rate_manager.h"
#include "game/theme/card.h"
#include "sdk/kernel/screen/sdk_rate_us.h"
#include "tools/debug/panels/controls.h"
#include "tools/debug/panels/test_scene_views.h"

namespace hexpour {
namespace {

using controls::Cell;
using controls::CellButton;

constexpr int kRatePanelOrder = 15;
constexpr int kStars = 5;

Image& AddExhibit(Node& page, int place, std::string name, std::string_view icon, std::string caption) {
  // Counted from the middle of four: places 0 to 3 stand at -342, -114, 114 and 342, with 16
  // between the plates.
  Node& plate =
      theme::Panel(page, {.at = {(place - 1.5f) * 228, -170}, .anchor = theme::kTop, .size = {212, 290}});
  theme::Label(plate, "", {.at = {0, -100}, .size = 40, .text = std::move(caption)});
  return theme::Icon(plate, icon, {.at = {0, 35}, .size = 150, .name = std::move(name)});
}

template <class Script>
Script& AddStarScript(SdkRateUs& panel, Node& node, int threshold) {
  auto& script = node.Add<Script>();
  script.value = threshold;
  // A script has to be in this list to belong to the panel's stars. It is returned so that the
  // caller can set the fields of its own kind.
  panel.starScripts.push_back(script);
  return script;
}

void AddStars(SdkRateUs& panel, Node& page) {
  for (int n = 1; n <= kStars; ++n) {
    // The third star is in the middle, and the five run from -276 to 276.
    Image& star =
        theme::Icon(page, "star_empty", {.at = {(n - 3) * 138, 20}, .name = fmt::format("btnStar{}", n)});
    star.presses = Presses::Takes;
    star.GetNode().Add<Button>().onClick.Subscribe(panel, [&panel, n] { panel.ChooseStar(n); });
    auto& light = AddStarScript<IntScriptSetSprite>(panel, star, n);
    light.image = star;
    light.spriteOn = theme::IconSprite("star");
    // The icon was made with the empty star, so its present sprite is the unlit one.
    light.spriteOff = star.sprite;
  }
}

// Enough stars offer the store; fewer offer the feedback page, once there is one at all.
void AddAnswers(SdkRateUs& panel, Node& page) {
  // Its `decideRateUs` is also the limit for both answers below, so changing it there moves them
  // together.
  auto& store = panel.GetNode().Add<NativeRateUsHandlerScript>();
  panel.onRateUs.push_back(store);
  Button& rate = controls::PlainButton(page, "btnRate", {.at = {0, -170}, .label = "Rate"});
  rate.onClick.Subscribe(panel, [&panel] {
    panel.RateUs();
    panel.Close();
  });
  AddStarScript<IntScriptSetActive>(panel, rate, store.decideRateUs);

  Button& feedback =
      controls::PlainButton(page, "btnFeedback", {.at = {0, -170}, .face = Face::Blue, .label = "Feedback"});
  feedback.onClick.Subscribe(panel, [&panel] { panel.ShowFeedbackForm(); });
  // The two answers lie on the same spot, so their ranges must not overlap. If `decideRateUs` were
  // 4, this one would show for 3 or fewer.
  AddStarScript<IntScriptSetActive>(panel, feedback, store.decideRateUs - 1).type =
      IntScript::CompareType::SmallerOrEqual;
  // A second script on the same button: the one above decides whether it is seen, this one whether
  // it can be pressed. The label is listed too, to be coloured along with it.
  auto& gate = AddStarScript<IntScriptSetInteractable>(panel, feedback, 1);
  gate.btn = feedback;
  gate.texts = {theme::LabelOf(feedback)};
  gate.colorOff = theme::kSlot;
}

}  // namespace

void BuildView(SdkRateUs& panel) {
  Node& root = panel;
  root.Stretch();
  root.Add<Canvas>(kRatePanelOrder);
  root.Add<StopTime>();
  theme::Dim(root);
  Node& card = theme::Frame(root, "", {.size = {860, 660}});
  card.Add<ActionScriptScaleIn>().startOnEnable = true;
  controls::PlainButton(
      card, "btnClose",
      {.at = {-30, -30}, .anchor = theme::kTopRight, .size = {112, 118}, .face = Face::Red, .icon = "close"})
      .onClick.Subscribe(panel, [&panel] { panel.Close(); });

  panel.rateUs = theme::Sheet(card, "rateUs");
  theme::Label(*panel.rateUs, "", {.at = {0, 190}, .size = 62, .text = "How many stars?"});
  AddStars(panel, *panel.rateUs);
  AddAnswers(panel, *panel.rateUs);
  panel.feedBack = theme::Sheet(card, "feedBack");
  theme::Icon(*panel.feedBack, "mail", {.at = {0, 110}, .size = 220});
  theme::Label(*panel.feedBack, "", {.at = {0, -110}, .text = "Thank you!\nWe will keep making it better."});
}

void BuildUtilitiesPage(Node& page, Node& canvas) {
  Image& heart = AddExhibit(page, 0, "imgFade", "heart", "Fade");
  heart.GetNode().Add<FadeScript>().img = heart;
  AddExhibit(page, 1, "imgSmooth", "wheel", "Spin").GetNode().Add<RotateScriptSmooth>();
  AddExhibit(page, 2, "imgSnap", "star", "Snap").GetNode().Add<RotateScriptSnap>();
  auto& scaleIn = AddExhibit(page, 3, "imgScaleIn", "gift", "Scale in").GetNode().Add<ActionScriptScaleIn>();
  scaleIn.startOnEnable = true;
  // The plates end 315 below the page's top, and row 2.6 starts this button at about 342, just
  // clear of them.
  CellButton(page, "btnScaleIn", Cell(0.5f, 2.6f), "Scale in again").onClick.Subscribe(scaleIn, [&scaleIn] {
    scaleIn.StartAction();
  });

  // The panel belongs to the canvas and not to the page, so switching tabs, which deactivates the
  // page, does not take it along.
  auto& stars = Spawn<SdkRateUs>(canvas);
  CellButton(page, "btnSdkRateUs", Cell(0, 3.8f), "Star panel", Face::Violet)
      .onClick.Subscribe(stars, [&stars] { stars.ShowRateUs(); });
  Button& launch = CellButton(page, "btnQeltRate", Cell(1, 3.8f), "Rate panel", Face::Violet);
  auto& launcher = launch.GetNode().Add<QeltRate>();
  // Set before the click is wired, so the launcher has its canvas by the first press.
  launcher.canvasTrans = canvas;
  launch.onClick.Subscribe(launcher, [&launcher] { launcher.CallRatePopup(); });
}

}  // namespace hexpour
