/*
 * Drives one tier's row: CallStart wires both reward buttons and shows their state, and a press on
 * a claimable side ends in Claim. The model decides what can be claimed, but the markers also
 * steer a press, so CallStart has to run again after the season changes.
 */
#include "game/meta/battle_pass/task_battle_pass.h"

#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/meta/battle_pass/popup_active_gold_pass.h"
#include "game/meta/reward/popup_claim_reward.h"

namespace hexpour {
namespace {

BattlePassModel& Season() { return GameManager::Instance()->battlePassModel; }

}  // namespace

void TaskBattlePass::CallStart() {
  freePass.btn->SetUpEvent([this] { OnClaimFreePass(); });
  goldPass.btn->SetUpEvent([this] { OnClaimGoldPass(); });
  Show(freePass, PassTrack::Free);
  Show(goldPass, PassTrack::Gold);
  imgLockGoldPass->SetActive(!Season().IsActiveGoldPass);
  imgReached->SetActive(Season().Tier(ID).IsUnlock);
}

void TaskBattlePass::Show(const Side& side, PassTrack track) const {
  side.imgBlur->SetActive(!Season().Tier(ID).IsUnlock);
  side.imgDone->SetActive(Season().Tier(ID).IsTaken(track));
  side.trfClaim->SetActive(Season().CanClaim(ID, track));
}

void TaskBattlePass::OnClaimGoldPass() {
  // Without the pass, a press on the gold side leads to the offer, whatever the tier's state.
  if (imgLockGoldPass->ActiveSelf()) return OpenDialog<Popup_ActiveGoldPass>().CallStart();
  Claim(goldPass, PassTrack::Gold);
}

void TaskBattlePass::Claim(const Side& side, PassTrack track) {
  if (!side.trfClaim->ActiveSelf()) return;
  // The season may have ended since the marker was shown.
  if (Season().CanClaim(ID, track)) {
    // Set before the reward is granted, so a further press can't claim it again.
    Season().Tier(ID).IsTaken(track) = true;
    ClaimRewardOverDialogs(TierReward(ID, track));
  }
  Show(side, track);
}

}  // namespace hexpour
