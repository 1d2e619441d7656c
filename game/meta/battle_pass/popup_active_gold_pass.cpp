/*
 * Makes either offer button activate the gold track, grant the same gift and close the dialog;
 * Start wires both buttons to OnTake.
 */
#include "game/meta/battle_pass/popup_active_gold_pass.h"

#include "game/foundation/game_manager.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/meta/reward/popup_claim_reward.h"

namespace hexpour {

void Popup_ActiveGoldPass::Start() {
  for (UIButton* offer : {btnGoldPass, btnUltimate}) offer->SetUpEvent([this] { OnTake(); });
}

void Popup_ActiveGoldPass::OnTake() {
  GameManager::Instance()->battlePassModel.IsActiveGoldPass = true;
  ClaimRewardOverDialogs(kGoldPassGift);
  OnHide();
}

}  // namespace hexpour
