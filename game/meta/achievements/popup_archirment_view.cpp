/*
 * Builds the dialog and its task rows and fills in the references that their logic works with. The
 * header holds the star count, the bar and the chests; the rows follow below it. The card's
 * opening clip calls ShowAnimOpen, so CallStart must have prepared the rows by then.
 */
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/board/game_control.h"
#include "game/meta/achievements/popup_archirment.h"
#include "game/meta/reward/reward_view.h"
#include "game/screens/widgets/countdown_label.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr Vec2 kRowSize{820, 132};
constexpr float kRowPitch = 144;
constexpr float kBarWidth = 690, kBarLeft = -375, kBarY = -78;

void AddChest(Popup_Archirment& popup, Node& header, size_t index) {
  const StarChest& prize = kStarChests[index];
  const bool last = index + 1 == kStarChests.size();
  // Puts each chest above its own mark on the bar: 30 stars give -375 + 207 = -168, 60 give 39,
  // and 100 give 315, the bar's right end.
  const float x = kBarLeft + kBarWidth * static_cast<float>(prize.stars) / kWeekStars;
  Popup_Archirment::Chest& chest = popup.chests[index];

  theme::Badge(header, "",
               {.at = {x, kBarY},
                .anchor = theme::kCentre,
                .size = {96, 64},
                .face = Face::Violet,
                .text = std::to_string(prize.stars)});
  chest.btnReward =
      theme::BareButton(header, fmt::format("btnReward{}", index + 1), {.at = {x, 34}, .size = Vec2(160)});
  Node& glow = theme::Icon(*chest.btnReward, "fx/glow", {.size = 330, .color = theme::kGold});
  chest.imgRerard = theme::Icon(*chest.btnReward, "chest_closed", {.size = last ? 164.0f : 144.0f});
  // The order matters, as ShowChest indexes this pair with the taken flag: closed first, open
  // second.
  chest.sprOnOffReward = {theme::IconSprite(last ? "chest_gold" : "chest_closed"),
                          theme::IconSprite("chest_open")};
  chest.vfxReward = theme::Sparkles(*chest.btnReward, "", {.size = Vec2(170)});
  // WakeChests starts the sparkles, and only for a chest that can be taken.
  chest.vfxReward->playOnEnable = false;

  // A chest that can be taken hops and rattles until it is.
  Node& box = *chest.imgRerard;
  chest.anim = box.Add<Animator>();
  // The resting state sets glow, scale and turn outright, which clears whatever the other clips
  // left behind.
  chest.anim->AddClip("idle", 1)
      .Alpha(glow, 0.0f)
      .Scale(box, 1.0f)
      .Turn(box, 0.0f)
      .On("Trigger", "ready")
      .On("Open", "open");
  // Loops until "Open" arrives. The box swells by 0.15 s, rattles until 0.6 s and is back to size
  // at 0.7 s, then rests for the remaining 0.6 s.
  chest.anim->AddClip("ready", 1.3f)
      .Alpha(glow, {{0, 0.5f}, {0.3f, 1}, {1.3f, 0.5f}})
      .Scale(box, {{0, 1}, {0.15f, 1.18f, Ease::OutQuad}, {0.5f, 1.18f}, {0.7f, 1, Ease::OutBack}})
      .Turn(box, {{0.1f, 0}, {0.2f, 10}, {0.3f, -10}, {0.4f, 7}, {0.5f, -4}, {0.6f, 0}})
      .Loop()
      .Ambient()
      .On("Open", "open");
  chest.anim->AddClip("open", 0.3f)
      .Turn(box, 0.0f)
      .Scale(box, {{0, 1.35f}, {0.3f, 1, Ease::OutBack}})
      .Then("idle");

  chest.rectBubble =
      RewardBubble(header, fmt::format("rectBubble{}", index + 1), prize.reward, {x, 64}, last ? -210 : 0);
}

void AddHeader(Popup_Archirment& popup, Node& card) {
  Node& header = theme::Panel(
      card, {.at = {0, -322}, .anchor = theme::kTop, .size = {kRowSize.x, 272}, .color = Rgb(0x4a5fc8)});
  theme::Sway(theme::Icon(header, "star", {.at = {-324, 62}, .size = 112}));
  popup.txtProcess = theme::Title(header, "txtProcess", {.at = {-324, -18}, .box = {138, 0}, .size = 42});
  // The bar is placed by its centre, here -375 + 345 = -30.
  popup.imgProcess = theme::Bar(
      header, "imgProcess",
      {.at = {kBarLeft + kBarWidth / 2, kBarY}, .width = kBarWidth, .height = 50, .face = Face::Gold});
  for (size_t i = 0; i < kStarChests.size(); ++i) AddChest(popup, header, i);
  // Raised once all chests exist; otherwise a chest added later would lie over the bubble of an
  // earlier one.
  for (const auto& chest : popup.chests) chest.rectBubble->SetAsLastSibling();
}

}  // namespace

void BuildView(TaskArchirment& row) {
  Node& plate = theme::Panel(row, {.size = kRowSize});
  theme::Icon(plate, "skin/disc", {.at = {-340, 0}, .size = 116, .color = theme::kCream});
  row.imgIcon = theme::Icon(plate, "tiles", {.at = {-340, 0}, .size = 98});
  row.txtDesc =
      theme::Label(plate, "txtDesc", {.at = {4, 30}, .box = {530, 0}, .size = 44, .align = theme::kLeft});
  row.imgProcess = theme::Bar(plate, "imgProcess", {.at = {0, -28}, .width = 530, .height = 50});
  row.txtProcess = theme::Title(plate, "txtProcess", {.at = {0, -27}, .size = 36});

  constexpr Vec2 kMarkAt{338, 0};
  // Star and check share one spot, as the check stands for the star of a finished task.
  row.trfStar = theme::Icon(plate, "star", {.at = kMarkAt, .size = 124, .name = "trfStar"}).GetNode();
  row.txtStar = theme::Title(*row.trfStar, "txtStar", {.at = {0, -8}, .size = 44});
  row.trfDone = theme::Icon(plate, "check", {.at = kMarkAt, .size = 104, .name = "trfDone"}).GetNode();
  // Begins at scale 0, so the check grows from nothing, going slightly past full size before it
  // settles.
  row.trfDone->Add<Animator>().AddClip("pop", 0.25f).Scale(*row.trfDone, {{0, 0}, {0.25f, 1, Ease::OutBack}});
  row.vfxDone = theme::Burst(plate, "", kMarkAt, 120);
}

void BuildView(Popup_Archirment& popup) {
  Node& card = theme::Card(popup, {.title = "ACHIEVEMENTS", .size = {904, 1410}});
  // The row animations wait until the card has finished opening.
  popup.anim->GetClip("open").Event(theme::kOpenTime, [&popup] { popup.ShowAnimOpen(); });
  // Presses on the card and around it rise to here.
  auto& background = popup.GetNode().Add<Button>();
  // The button spans the whole dialog, which would otherwise change size under every press.
  background.heldScale = 1;
  background.onClick.Subscribe(popup, [&popup] { popup.HideBubble(); });

  popup.txtCD = theme::Counter(card, "txtCD",
                               {.at = {0, -138}, .anchor = theme::kTop, .size = {290, 64}, .icon = "clock"});
  // Takes the member's address, not its value, so the label can follow the countdown as it
  // changes.
  CountdownLabel::AddTo(*popup.txtCD, &GameControl::CountDownArchirment);
  AddHeader(popup, card);
  // One row for each task of the week. The rows are added in task order because CallStart hands
  // each its index.
  for (size_t i = 0; i < kTaskStars.size(); ++i) {
    // Rows 132 high at a pitch of 144 leave gaps of 12; the first is at -542, the sixth at -1262.
    const float y = -542 - kRowPitch * static_cast<float>(i);
    popup.taskArchirments.push_back(ViewOf<TaskArchirment>(
        theme::Box(card, fmt::format("TaskArchirment[{}]", i), {.at = {0, y}, .anchor = theme::kTop})));
  }
}

}  // namespace hexpour
