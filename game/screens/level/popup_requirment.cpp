/*
 * Fills the goal card from the current level and keeps the goal bar hidden while the card is up.
 * When the card starts to leave, OnShowRequirment brings the bar back and lets UIControl go on.
 */
#include "game/screens/level/popup_requirment.h"

#include "engine/ui/text.h"
#include "game/board/level_control.h"
#include "game/foundation/sound_manager.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

constexpr float kPlateSpacing = 250;

// Shows the plates of the goals that this level has, side by side.
void ShowGoals(std::initializer_list<std::pair<Text*, int>> goals) {
  const auto shown = std::ranges::count_if(goals, [](const auto& goal) { return goal.second > 0; });
  // The row is centred on zero: two goals stand at -125 and 125, three at -250, 0 and 250. Hidden
  // plates take no room, since x advances just for counts above zero.
  float x = -kPlateSpacing * (shown - 1) / 2;
  for (const auto& [text, count] : goals) {
    Node& plate = *text->GetNode().Parent();
    text->SetNumber(count);
    plate.SetActive(count > 0);
    plate.SetAnchoredPosition({x, plate.AnchoredPosition().y});
    if (count > 0) x += kPlateSpacing;
  }
}

}  // namespace

void Popup_Requirment::CallStart() {
  UIControl::Instance()->SetInitRequirment();
  UIControl::Instance()->ActiveProcess(false);
  // The level must already be set, as value() fails on an empty resource.
  const LevelData& level = LevelControl::Instance()->resource.value();
  txtLevel->SetText("Level " + std::to_string(level.Level));
  ShowGoals({{txtRequirment, level.LevelRequirment},
             {txtWood, level.RequirmentData.CurrentHexaWoodRequirment},
             {txtIce, level.RequirmentData.CurrentHexaIceRequirment}});
  SoundManager::Instance()->PlayFx(Fx::GoalCard);
}

void Popup_Requirment::OnShowRequirment() {
  UIControl::Instance()->ActiveProcess(true);
  UIControl::Instance()->OnShowRequirment();
}

}  // namespace hexpour
