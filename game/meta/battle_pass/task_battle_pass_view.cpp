/*
 * Builds one tier's row from two mirrored reward cards with the tier's number between them.
 * AddSide makes the card for either track and returns the nodes that the row later switches on and
 * off. The row's ID has to be set by then, as it selects the rewards.
 */
#include "game/meta/battle_pass/task_battle_pass.h"
#include "game/meta/reward/reward_view.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr Vec2 kCardSize{366, 244};
constexpr float kCardRadius = 48;

TaskBattlePass::Side AddSide(TaskBattlePass& row, PassTrack track) {
  const bool gold = track == PassTrack::Gold;
  const std::string name = gold ? "GoldPass" : "FreePass";
  const auto plate = [](Node& parent, Color color, std::string name = "") -> Node& {
    return theme::Panel(parent, {.size = kCardSize,
                                 .color = color,
                                 .radius = kCardRadius,
                                 .outlined = true,
                                 .name = std::move(name)});
  };

  // At 272 from the middle and 366 wide, a card ends 89 short of the centre, clear of the number's
  // half width of 56.
  UIButton& button = theme::BareButton(row, "btn" + name, {.at = {gold ? 272 : -272, 0}, .size = kCardSize});
  plate(button, theme::ColorsOf(gold ? Face::Gold : Face::Blue).fill);
  theme::Panel(button, {.at = {0, 6},
                        .size = kCardSize - Vec2(36, 48),
                        .color = gold ? Rgb(0xffeaa6) : theme::kCream,
                        .radius = kCardRadius - 16});
  RewardItems(button, TierReward(row.ID, track), {.at = {0, 12}, .width = kCardSize.x - 44, .iconSize = 140});

  // Added after the reward so as to cover it: a light veil while the tier is locked, a darker one
  // with a check once it is taken.
  Node& blur = plate(button, theme::kNavy.WithAlpha(0.18f), "imgBlur" + name);
  Node& done = plate(button, theme::kNavy.WithAlpha(0.55f), "imgDone" + name);
  theme::Icon(done, "check", {.size = 150});
  Node& claim = theme::Box(button, "trfClaim" + name, {.at = {0, 12}, .anchor = theme::kBottom});
  theme::Sparkles(claim, "", {.at = {0, kCardSize.y / 2}, .size = kCardSize});
  theme::Pulse(theme::Badge(claim, "", {.size = {210, 66}, .face = Face::Green, .text = "Claim"}), 0.08f,
               0.9f);
  // The order has to match the fields of Side; the last three share a type, so a swap would still
  // compile.
  return {button, blur, done, claim};
}

Node& AddNumber(Node& row, int id, Face face) {
  return theme::Badge(
      row, "", {.anchor = theme::kCentre, .size = Vec2(112), .face = face, .text = std::to_string(id)});
}

}  // namespace

void BuildView(TaskBattlePass& row) {
  row.freePass = AddSide(row, PassTrack::Free);
  row.goldPass = AddSide(row, PassTrack::Gold);
  row.imgLockGoldPass =
      theme::Icon(*row.goldPass.btn, "lock",
                  {.at = {-20, -18}, .anchor = theme::kTopRight, .size = 84, .name = "imgLockGoldPass"})
          .GetNode();
  AddNumber(row, row.ID, Face::Grey);
  // Lies exactly over the grey number, which shows again when this one is hidden.
  row.imgReached = AddNumber(row, row.ID, Face::Green);
}

}  // namespace hexpour
