/*
 * Fills the season dialog from the battle pass model when it is opened. CallStart stamps the
 * season as running, draws the current tier through ShowTier and refreshes the rows. If a tier was
 * reached since the last climb, ClimbTo then replays the column's last step after a short delay.
 */
#include "game/meta/battle_pass/popup_battle_pass.h"

#include <fmt/core.h>

#include "engine/device/preferences.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/meta/battle_pass/popup_active_gold_pass.h"

namespace hexpour {
namespace {

constexpr float kClimbDelay = 1, kClimbTime = 2;

// How far a tier lies below the first.
float Depth(int id) { return Popup_BattlePass::kTierHeight * static_cast<float>(id - 1); }

}  // namespace

void Popup_BattlePass::Start() {
  btnBattlePass->SetUpEvent([] { OpenDialog<Popup_ActiveGoldPass>().CallStart(); });
}

void Popup_BattlePass::CallStart() {
  BattlePassModel& season = GameManager::Instance()->battlePassModel;
  GameConfig::Data().IsNewBattlePass = false;
  // This sets the countdown going, which rests at a whole season until then.
  season.StartTime = Module::UtcNow();

  // Drops a climb still waiting from an earlier opening.
  CancelPending();
  trfTut->SetActive(IsFirstTime("TheFirstBattlePass"));
  ShowTier(season.CurrentTier());
  for (TaskBattlePass* row : tasks) row->CallStart();
  btnBattlePass->SetActive(!season.IsActiveGoldPass);
  // Reading the flag also clears it, so the climb plays once.
  if (std::exchange(season.IsShowAnim, false)) {
    After(kClimbDelay, [this, id = season.CurrentTier().ID] { ClimbTo(id); });
  }
}

void Popup_BattlePass::ShowTier(const BattlePassData& tier) {
  scroll->SetOffset(Depth(tier.ID - 1));
  // The veil is held by its lower edge, so its height sets where it begins: for tier 2, 9600 - 600
  // = 9000 leaves the first two rows of 300 uncovered.
  rectBlur->SetSizeDelta({0, kVeilEnd - Depth(tier.ID + 1)});
  txtCurrent->SetNumber(tier.ID);
  txtCurrentProcess->SetText(fmt::format("{}/{}", tier.CurrentProcess, tier.ValueProcess));
  rectCurrentProcess->SetSizeDelta({tier.Progress() * kBarLength, kBarThickness});
  rectProcess->SetSizeDelta({kBarThickness, Depth(tier.ID)});
}

void Popup_BattlePass::ClimbTo(int id) {
  // Steps back one tier, since ShowTier has already drawn the column up to this one.
  rectProcess->SetSizeDelta({kBarThickness, Depth(id - 1)});
  Animate(*rectProcess)
      .SizeDelta({kBarThickness, Depth(id)}, kClimbTime)
      .SetEase(Ease::OutQuart)
      .OnComplete([this, id] {
        vfxShowAnim->GetNode().SetAnchoredPosition({0, -Depth(id)});
        vfxShowAnim->Play();
      });
}

}  // namespace hexpour
