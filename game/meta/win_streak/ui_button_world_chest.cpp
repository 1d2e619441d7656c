/*
 * Runs one chest of the tower, whose current sprite doubles as its state: locked, ready or taken.
 * The tower changes that look as the climb passes the chest. A tap on a locked chest opens the
 * bubble, and a tap on a ready one goes to Take, which marks it in the player record and claims
 * its reward.
 */
#include "game/meta/win_streak/ui_button_world_chest.h"

#include "game/foundation/sound_manager.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/meta/win_streak/streak_rules.h"
#include "game/meta/win_streak/win_streak_control.h"

namespace hexpour {

void UIButtonWorldChest::CallStart() {
  if (render->sprite == chestOpened) OffFx();
}

bool UIButtonWorldChest::IsTaken() const { return GameConfig::Data().CollectWinStreaks[valueReward - 1]; }

void UIButtonWorldChest::ShowReached() { Show(IsTaken() ? chestOpened : chestOpen); }

void UIButtonWorldChest::Show(const Sprite& look) {
  render->sprite = look;
  // Disabled before the position is reset below, since its clip moves the same sprite.
  anim->SetEnabled(false);
  trfReady->SetActive(look == chestOpen);
  render->GetNode().SetAnchoredPosition({0, 0});  // it may have been in mid-hop
  look == chestOpen ? particle->Play() : OffFx();
}

void UIButtonWorldChest::OnPointerClick(const PointerEvent&) {
  if (IsLocked()) {
    SoundManager::Instance()->PlayFx(Fx::Click);
    WinStreakControl::Instance()->ActiveBubble(true, this, StreakChestReward(valueReward));
  } else if (render->sprite == chestOpen && !IsTaken() && !Popup_ClaimReward::Instance()->ActiveSelf()) {
    Take();
  }
}

void UIButtonWorldChest::Take() {
  Show(chestOpened);
  anim->SetEnabled(true);
  DataConfig& player = GameConfig::Data();
  player.CollectWinStreaks[valueReward - 1] = true;
  Popup_WinStreak::Instance()->ClaimReward(StreakChestReward(valueReward));
  if (valueReward != kStreakChests) return;

  // Only the last chest gets this far: the tower goes dark and its chests are locked again while
  // the overlay still shows the reward.
  player.RestartWinStreak();
  anim->SetTrigger("OnShow");
  WinStreakControl::Instance()->ClearWindow();
  Popup_WinStreak::Instance()->OnHide();
}

}  // namespace hexpour
