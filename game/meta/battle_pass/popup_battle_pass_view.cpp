/*
 * Builds the season dialog: a scrolling list of tier rows, a header with the countdown, the
 * current tier's bar and the track headings, and a how-to panel. The nodes that change later are
 * stored in the popup, with anchors and pivots chosen so that it can show progress by setting
 * sizes alone. Places in the list derive from kTierHeight, which the popup uses too, so rows,
 * column, veil and burst stay aligned.
 */
#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/meta/battle_pass/popup_battle_pass.h"
#include "game/meta/how_to_view.h"
#include "game/screens/widgets/countdown_label.h"
#include "game/theme/backdrop.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr float kHeaderHeight = 610;
constexpr float kTier = Popup_BattlePass::kTierHeight;
constexpr float kThickness = Popup_BattlePass::kBarThickness;
constexpr Color kDeepViolet = theme::ColorsOf(Face::Violet).outline;

// As wide as its parent, with the edge `pivot` at `y` from the parent's top.
Node& Band(Node& parent, float y, float height, Vec2 pivot, Color color) {
  Node& band = theme::Box(parent, "", {.at = {0, y}, .size = {0, height}});
  // Anchored to both top corners, the band takes its parent's width, and the size of 0 adds
  // nothing to it.
  band.SetAnchors(theme::kTopLeft, theme::kTopRight);
  band.SetPivot(pivot);
  band.Add<Image>().color = color;
  return band;
}

void AddTiers(Popup_BattlePass& popup, Node& body) {
  // Thirty rows of 300 and 40 to spare make the content 9040 high.
  popup.scroll = theme::Scroll(body, "scroll", {}, kTier * kPassTiers + 40);
  Node& view = *popup.scroll;
  view.Stretch();
  view.SetOffsets({0, 0}, {0, -kHeaderHeight});
  Node& content = *popup.scroll->content;

  // The middle of the first row, 150 below the top of the list. Column and burst both start here,
  // so the popup can place either by the same depth.
  const theme::Place first{.at = {0, -kTier / 2}, .anchor = theme::kTop};
  Node& column = theme::Box(content, "", first);
  // The track runs from the middle of the first row to that of the last, 29 steps of 300 or 8700.
  const Vec2 track{kThickness + 8, kTier * (kPassTiers - 1)};
  theme::Panel(column, {.at = {0, -track.y / 2}, .size = track, .color = theme::kInk});
  popup.rectProcess =
      theme::Panel(column, {.color = theme::ColorsOf(Face::Green).fill, .radius = 30, .outlined = true})
          .GetNode();
  // Held at its top end, the column grows downwards as the popup lengthens it.
  popup.rectProcess->SetPivot(theme::kTop);

  for (int id = 1; id <= kPassTiers; ++id) {
    // Row 1 is centred at -150 and row 30 at -8850; the name counts from 0 while the ID counts
    // from 1.
    Node& row = theme::Box(content, fmt::format("TaskBattlePass[{}]", id - 1),
                           {.at = {0, kTier * (0.5f - static_cast<float>(id))}, .anchor = theme::kTop});
    BuildView(*popup.tasks.emplace_back(row.Add<TaskBattlePass>(id)));
  }
  // Held by its lower edge and added after the rows, the veil covers them from the bottom up. It
  // has no height until the popup shows a tier.
  popup.rectBlur =
      Band(content, -Popup_BattlePass::kVeilEnd, 0, theme::kBottom, theme::kDim.WithAlpha(0.28f));
  // A child of the veil, so the gold line moves with its upper edge.
  Band(*popup.rectBlur, 0, 6, theme::kCentre, theme::kGold);
  popup.vfxShowAnim = theme::Burst(theme::Box(content, "", first), "", {}, 220);
}

void AddProgress(Popup_BattlePass& popup, Node& header) {
  const Vec2 size{Popup_BattlePass::kBarLength, kThickness};
  Image& fill = theme::Bar(
      header, "", {.at = {22, -368}, .anchor = theme::kTop, .width = size.x + 4, .height = size.y + 4});
  // The image itself stays full; progress is shown by the width of its node instead.
  fill.fill = 1;
  Node& track = *fill.GetNode().Parent();
  popup.rectCurrentProcess = fill.GetNode();
  // Fixed at the left end, so a change of width moves only the right end; at half progress the bar
  // is 388.5 wide.
  popup.rectCurrentProcess->SetAnchors(theme::kLeft, theme::kLeft);
  popup.rectCurrentProcess->SetPivot(theme::kLeft);
  popup.rectCurrentProcess->SetAnchoredPosition({2, 0});
  popup.txtCurrentProcess = theme::Title(track, "txtCurrentProcess", {.at = {0, 1}, .size = 48});
  popup.txtCurrent = theme::LabelOf(theme::Badge(track, "",
                                                 {.at = {-16, 0},
                                                  .anchor = theme::kLeft,
                                                  .size = Vec2(116),
                                                  .face = Face::Gold,
                                                  .labelName = "txtCurrent"}));
}

void AddHeading(Node& header, float x, const char* icon, const char* text, Color color) {
  Node& plate = theme::Panel(
      header,
      {.at = {x, -522}, .anchor = theme::kTop, .size = {350, 96}, .color = theme::kInk, .radius = 48});
  theme::Icon(plate, icon, {.at = {-92, 0}, .size = 112});
  theme::Title(plate, "", {.at = {52, 0}, .size = 58, .text = text, .color = color});
}

void AddHeader(Popup_BattlePass& popup, Node& body) {
  Node& header = Band(body, 0, kHeaderHeight, theme::kTop, kDeepViolet);
  Band(header, -kHeaderHeight, 10, theme::kCentre, theme::kGold);
  theme::Icon(
      header, "fx/glow",
      {.at = {0, -170}, .anchor = theme::kTop, .size = 860, .color = theme::ColorsOf(Face::Violet).fill});
  theme::Sparkles(header, "", {.at = {0, -170}, .anchor = theme::kTop, .size = {900, 260}});
  theme::Ribbon(header, "", "BATTLE PASS", {.at = {0, -150}, .anchor = theme::kTop, .size = {690, 190}});
  theme::Sway(theme::Icon(header, "swords", {.at = {92, -112}, .anchor = theme::kTopLeft, .size = 130}));
  popup.SetCloseControl(theme::CloseButton(header, "btnClose", {-82, -108}));
  popup.txtCD = theme::Counter(header, "txtCD",
                               {.at = {0, -262}, .anchor = theme::kTop, .size = {290, 64}, .icon = "clock"});
  CountdownLabel::AddTo(*popup.txtCD, &GameControl::CountDownBattlePass);
  AddProgress(popup, header);

  // The headings stand 272 to either side, as the cards in the rows below do.
  AddHeading(header, -272, "ticket", "Free", kWhite);
  AddHeading(header, 272, "ticket_gold", "Gold", theme::kGold);
  // It covers the heading until the pass is the player's.
  popup.btnBattlePass = theme::Button(header, "btnBattlePass",
                                      {.at = {272, -522},
                                       .anchor = theme::kTop,
                                       .size = {380, 132},
                                       .face = Face::Gold,
                                       .icon = "crown",
                                       .label = "Activate"});
}

void AddTutorial(Popup_BattlePass& popup) {
  Node& panel = theme::Sheet(popup, "trfTut");
  popup.trfTut = panel;
  HowToCard(panel, BattlePassHowTo).SetUpEvent([&panel] { panel.SetActive(false); });
}

}  // namespace

void BuildView(Popup_BattlePass& popup) {
  popup.GetNode().Stretch();
  theme::Backdrop& backdrop = theme::Backdrop::AddTo(popup);
  backdrop.mat.light = Rgb(0x9a78ee);
  backdrop.mat.dark = Rgb(0x5236a8);
  Node& body = theme::Sheet(popup);
  AddTiers(popup, body);
  AddHeader(popup, body);
  // Added last, so that it lies over both the list and the header.
  AddTutorial(popup);
  theme::AnimateAsDialog(popup, body);
}

}  // namespace hexpour
