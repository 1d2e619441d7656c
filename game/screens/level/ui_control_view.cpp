/*
 * Builds the node tree of the level's interface and fills the fields of UIControl that its other
 * methods work on. BuildView hangs two bars on the screen's edges: the top one carries a sheet for
 * numbered levels and another for the endless mode, the bottom one the boosters. Helpers return
 * the nodes or write them into the fields. Names, clip names and sprite orders matter here,
 * because the goal and booster code relies on them. Parts that appear on an occasion, such as the
 * warning and the record ribbon, are built inactive.
 */
#include <fmt/core.h>

#include "engine/time/animator.h"
#include "engine/ui/canvas.h"
#include "game/foundation/widgets/animation_event_ui.h"
#include "game/screens/level/ui_control.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"
#include "sdk/ads/ad_card.h"
#include "sdk/ads/sync_to_banner.h"

namespace hexpour {
namespace {

constexpr Vec2 kShortcutSize{116, 122};
constexpr Vec2 kBoosterSize{160, 142};
// From centre to centre: with buttons 160 wide, 68 is left between neighbours.
constexpr float kBoosterSpacing = 228;

// A line across the screen at its top or its bottom, from which things hang.
Node& AddBar(Node& parent, std::string name, float edge) {
  // Both anchors lie on the same edge, 1 for the top and 0 for the bottom, so the bar spans the
  // width and has no height. The inset moves it inwards, by -50 at the top and by 50 at the
  // bottom, and children are placed from there.
  Node& bar = parent.AddChild(std::move(name));
  bar.SetAnchors({0, edge}, {1, edge});
  bar.SetAnchoredPosition({0, edge > 0 ? -UIControl::kBarInset : UIControl::kBarInset});
  return bar;
}

// Refers to fields of UIControl, so that one helper can fill the set of either sheet. It must not
// outlive the call it is passed to.
struct Shortcuts {
  Ref<UIButton>&coin, &setting, &achievements;
  Ref<Text>& coins;
};

// The suffix keeps the node names of the two sheets apart, as in "btnCoin" and "btnCoinClassic".
void AddShortcuts(Node& layout, const std::string& suffix, const Shortcuts& fields) {
  fields.coin = theme::BareButton(layout, "btnCoin" + suffix, {{172, -45}, theme::kLeft, {256, 110}});
  fields.coins = theme::Counter(*fields.coin, "txtCoin" + suffix, {.size = {256, 76}, .plus = true});
  fields.setting = theme::Button(
      layout, "btnSetting" + suffix,
      {.at = {-90, -45}, .anchor = theme::kRight, .size = kShortcutSize, .face = Face::Blue, .icon = "gear"});
  fields.achievements = theme::Button(layout, "btnAds" + suffix,
                                      {.at = {-220, -45},
                                       .anchor = theme::kRight,
                                       .size = kShortcutSize,
                                       .face = Face::Blue,
                                       .icon = "trophy"});
}

// The tile that collected runs fly to. It jumps as they land.
Animator& AddTileIcon(Node& holder) {
  Node& icon = theme::Icon(holder, "tile", {.size = 112});
  auto& anim = icon.Add<Animator>();
  const std::string rest(UIControl::kIconAtRest);
  // The resting clip must bear the name kIconAtRest, since Pulse compares the current clip with it
  // before it sets "OnTrigger".
  anim.AddClip(rest, 1).Scale(icon, 1.0f).Loop().On("OnTrigger", "pulse");
  // Grows to 1.35 within 0.08 s, settles at 1 by 0.3 s and returns to rest, where the icon can be
  // triggered again.
  anim.AddClip("pulse", 0.3f)
      .Scale(icon, {{0, 1}, {0.08f, 1.35f, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}})
      .Then(rest);
  return anim;
}

void AddGoal(UIControl& ui, Node& layout) {
  ui.rectGoal = theme::Box(layout, "", {.at = {-36, -98}});
  ui.txtLevel = theme::Title(*ui.rectGoal, "txtLevel", {.at = {36, 82}, .box = {320, 0}, .size = 58});

  ui.rectProcess = theme::Box(*ui.rectGoal, "rectProcess", {.at = {60, 0}, .size = UIControl::kGoalBarSize});
  ui.imgProcess = theme::Bar(*ui.rectProcess, "imgProcess", {.height = 72});
  // The bar box is 108 high, and 18 off the top and the bottom leaves 72, the height given above.
  // The width follows rectProcess as it unfolds.
  ui.imgProcess->GetNode().Parent()->Stretch({0, 18});
  ui.txtProcess = theme::Title(*ui.rectProcess, "txtProcess", {.at = {30, 0}, .box = {230, 0}, .size = 48});

  // The icon starts at the middle of the goal box and slides to kGoalIconX as the bar opens.
  ui.rectIconProcess = theme::Box(*ui.rectGoal, "rectIconProcess");
  ui.animHexaRequirment = AddTileIcon(*ui.rectIconProcess);
}

void AddHighScore(UIControl& ui, Node& layout) {
  Node& best = theme::Box(layout, "", {.at = {0, -14}});
  Node& crown = theme::Icon(best, "crown", {.at = {-76, 4}, .size = 76});
  ui.txtHighScore = theme::Title(
      best, "txtHighScore",
      {.at = {70, 0}, .box = {190, 0}, .size = 54, .align = theme::kLeft, .color = theme::kGold});
  ui.animHighScore = best.Add<Animator>();
  // Sets scale and turn back to neutral, so leaving the record clip does not leave the score
  // tilted or enlarged.
  ui.animHighScore->AddClip("NewHighScore_idle", 1).Scale(best, 1.0f).Turn(crown, 0.0f).Loop();
  // Scale and turn both end on the values they start with, 1 and -10, so the loop shows no jump.
  ui.animHighScore->AddClip("NewHighScore", 1.2f)
      .Scale(best, {{0, 1}, {0.6f, 1.12f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}})
      .Turn(crown, {{0, -10}, {0.6f, 10, Ease::InOutSine}, {1.2f, -10, Ease::InOutSine}})
      .Loop()
      .Ambient();

  // A ribbon announces the record, then flies up into it.
  Node& preview = theme::Box(layout, "rectHighScorePreview", {.size = {640, 160}});
  theme::Ribbon(preview, "", "NEW BEST!", {.size = preview.Size()});
  theme::Sparkles(preview, "", {.size = {640, 220}});
  auto& relay = preview.Add<AnimationEventUI>();
  relay.IsHighScore = true;
  // The ribbon pops up within 0.3 s and holds until 1.7 s. By 2 s it has shrunk to 0.2 and risen
  // from -250 to -14, the height at which the high score box stands.
  preview.Add<Animator>()
      .AddClip("announce", 2)
      .Scale(preview, {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.7f, 1}, {2, 0.2f, Ease::InBack}})
      .Y(preview, {{1.7f, -250}, {2, -14, Ease::InBack}})
      .Event(2, [&relay] {
        relay.ActiveBtnClassic();
        relay.ActiveFalse();
      });
  preview.SetActive(false);
  ui.rectHighScorePreview = preview;
}

void AddScore(UIControl& ui, Node& layout) {
  Node& plate =
      theme::Panel(layout, {.at = {24, -102}, .size = {332, 76}, .color = theme::kInk, .radius = 38});
  ui.txtScore = theme::Title(plate, "txtScore", {.at = {24, 0}, .box = {230, 0}, .size = 56});
  ui.rectIconHexaClassic = theme::Box(plate, "rectIconHexaClassic", {.at = {-146, 0}});
  ui.animHexaRequirmentClassic = AddTileIcon(*ui.rectIconHexaClassic);

  constexpr Vec2 kClaimAt{190, 0};
  ui.rectCoinClaimClassic =
      theme::Icon(plate, "coins_1", {.at = kClaimAt, .size = 130, .name = "rectCoinClaimClassic"}).GetNode();
  theme::PopIn(*ui.rectCoinClaimClassic, *ui.rectCoinClaimClassic);
  ui.rectCoinClaimClassic->SetActive(false);
  ui.vfxCoinClaimClassic = theme::Burst(plate, "vfxCoinClaimClassic", kClaimAt, 120);
  AddHighScore(ui, layout);
}

Node& AddWarning(Node& bar) {
  // The outer node pops in while the plate inside it pulses, which keeps the two effects on
  // separate nodes.
  Node& warning = theme::Box(bar, "rectWarning", {.at = {0, -192}, .size = {480, 70}});
  Node& plate = theme::Capsule(warning, "", Face::Red, {.size = warning.Size()});
  theme::Icon(plate, "warning", {.at = {26, 4}, .anchor = theme::kLeft, .size = 88});
  theme::Title(plate, "",
               {.at = {30, 0},
                .box = {380, 0},
                .size = 42,
                .text = "Running out of space!",
                .outline = theme::ColorsOf(Face::Red).outline});
  theme::Pulse(plate, 0.05f, 0.8f);
  theme::PopIn(warning, warning);
  warning.SetActive(false);
  return warning;
}

UIControl::BoosterButton AddBooster(Node& bar, const Booster& booster, Vec2 at) {
  const auto named = [&](const char* field) { return std::string(field) + booster.suffix; };
  UIControl::BoosterButton button;
  button.btn = theme::Button(bar, named("btn"), {.at = at, .size = kBoosterSize, .face = Face::Violet});
  Node& base = *button.btn;
  // This is the button's own background image, whose sprite OnShowBooster swaps between violet and
  // grey.
  button.imgBaseIcon = base.Get<Image>();
  button.imgIcon = theme::Icon(base, booster.icon, {.at = {0, 8}, .size = 106, .name = named("imgIcon")});
  // The available sprite first, then the locked one, as OnShowBooster indexes them with its
  // `locked` flag.
  button.sprOnOffIcons = {theme::IconSprite(booster.icon),
                          theme::IconSprite(fmt::format("{}_locked", booster.icon))};

  // The stock, lock and price badges are all built here; OnShowBooster must run before the button
  // shows the right one.
  button.rectSlot = theme::Badge(base, named("rectSlot"), {.at = {-4, -22}, .labelName = named("txtSlot")});
  button.txtSlot = theme::LabelOf(*button.rectSlot);
  button.rectLock =
      theme::Icon(base, "lock",
                  {.at = {-8, 34}, .anchor = theme::kBottomRight, .size = 76, .name = named("rectLock")})
          .GetNode();
  button.rectCoin = theme::Box(base, named("rectCoin"), {{-4, 30}, theme::kBottomRight, {128, 60}});
  button.txtCoin = theme::Counter(*button.rectCoin, named("txtCoin"), {.size = button.rectCoin->Size()});
  button.vfxCollect = theme::Burst(base, named("vfxCollect"), {0, 0});
  return button;
}

// It stands on the banner's corner, beside the boosters and as low as they, and comes and goes with the
// banner.
UIButton& AddBannerClose(Node& parent) {
  // Heights count from the bar, which rests 50 above the screen's edge, hence the subtraction.
  // Half the button is 61, so its centre lies 17 above the banner's height on this scale and its
  // lower edge 6 above the banner.
  const float above = kBannerHeight + 6 + kShortcutSize.y / 2 - UIControl::kBarInset;
  // Half the width is 58, which puts the centre at 70 and leaves 12 to the left of the button.
  Node& holder =
      theme::Box(parent, "", {.at = {12 + kShortcutSize.x / 2, above}, .anchor = theme::kBottomLeft});
  holder.Add<SyncToBanner>();
  return theme::Button(holder, "btnCloseBanner",
                       {.size = kShortcutSize, .face = Face::Blue, .icon = "no_ads"});
}

}  // namespace

void BuildView(UIControl& ui) {
  Node& root = ui;
  root.Stretch();
  ui.controls = root.Add<CanvasGroup>();

  ui.rectTop = AddBar(root, "rectTop", 1);
  ui.rectPinTop = theme::Box(*ui.rectTop, "");
  ui.rectWarning = AddWarning(*ui.rectTop);
  ui.rectMain = theme::Sheet(*ui.rectTop, "rectMain");
  AddShortcuts(*ui.rectMain, "", {ui.btnCoin, ui.btnSetting, ui.btnAds, ui.txtCoin});
  AddGoal(ui, *ui.rectMain);
  ui.rectClassic = theme::Sheet(*ui.rectTop, "rectClassic");
  AddShortcuts(*ui.rectClassic, "Classic",
               {ui.btnCoinClassic, ui.btnSettingClassic, ui.btnAdsClassic, ui.txtCoinClassic});
  AddScore(ui, *ui.rectClassic);

  ui.rectBot = AddBar(root, "rectBot", 0);
  ui.sprOnOffBaseIcons = {theme::ButtonSprite(Face::Violet), theme::ButtonSprite(Face::Grey)};
  // The row starts at -228 and moves on by 228, so the second button stands in the middle. As with
  // the close button, the lower edges end up 6 above the banner.
  Vec2 at{-kBoosterSpacing, kBannerHeight + 6 + kBoosterSize.y / 2 - UIControl::kBarInset};
  for (const Booster& booster : kBoosters) {
    // The place on the screen follows the order of kBoosters, while the slot in the array follows
    // the type, which is how ButtonOf looks it up.
    ui.boosterButtons[static_cast<int>(booster.type)] = AddBooster(*ui.rectBot, booster, at);
    at.x += kBoosterSpacing;
  }
  ui.btnCloseBanner = AddBannerClose(*ui.rectBot);
}

}  // namespace hexpour
