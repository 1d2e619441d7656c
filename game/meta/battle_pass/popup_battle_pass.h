#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"
#include "game/foundation/dialogs/popup.h"
#include "game/meta/battle_pass/task_battle_pass.h"

namespace hexpour {

// The season's tiers, down a column that fills as they are reached.
class Popup_BattlePass : public Popup {
 public:
  static constexpr float kTierHeight = 300;
  // The veil's lower edge, from the top of the list.
  static constexpr float kVeilEnd = 9600;
  static constexpr float kBarLength = 777, kBarThickness = 68;

  void CallStart();
  void OnHide() override { OnBackPressed(); }

  std::vector<Ref<TaskBattlePass>> tasks;
  Ref<ScrollView> scroll;
  // The veil over the locked tiers, the current tier's bar, and the column.
  Ref<Node> rectBlur, rectCurrentProcess, rectProcess;
  Ref<Text> txtCurrentProcess, txtCurrent, txtCD;
  Ref<UIButton> btnBattlePass;
  Ref<Node> trfTut;
  Ref<ParticleSystem> vfxShowAnim;

 private:
  void Start() override;

  void ShowTier(const BattlePassData& tier);
  void ClimbTo(int id);
};

void BuildView(Popup_BattlePass& popup);

}  // namespace hexpour
