/*
 * Handles the events of an announcement's animation: SetupMove lays out the start and finds the
 * destination, MoveAnchorPosition then flies the icon there, and ActiveBtnClassic reveals the
 * matching button.
 */
#include "game/foundation/widgets/animation_event_ui.h"

#include "game/foundation/sound_manager.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {

void AnimationEventUI::ActiveBtnClassic() {
  if (IsHighScore) {
    UIControl::Instance()->ActiveHighScore(true);
  } else if (IsClassic) {
    UIMainMenu::Instance()->ActiveBtnClassic();
  } else if (IsWinStreak) {
    UIMainMenu::Instance()->ActiveBtnWinStreak();
  } else if (IsBattlePass) {
    UIMainMenu::Instance()->ActiveBtnBattlePass();
  }
}

void AnimationEventUI::SetupMove() {
  rectIcon->SetAnchoredPosition({0, 38});
  rectRibbon->SetAnchoredPosition({0, 405});
  posIconBegin = rectIcon->Position();
  posTarget = rectTarget->Position();
  // Placing this sibling on the target turns the target's position into anchored coordinates that
  // the icon can be moved to.
  rect->SetPosition(posTarget);
}

void AnimationEventUI::MoveAnchorPosition() {
  Animate(*rectIcon).AnchoredX(rect->AnchoredPosition().x, time);
  // Only the vertical part overshoots, which bends the path.
  Animate(*rectIcon).AnchoredY(rect->AnchoredPosition().y, time).SetEase(Ease::OutBack);
}

void AnimationEventUI::OnHide() {
  // Outside the idle clip the request is dropped, not queued.
  if (anim->CurrentClip() == "Idle") anim->SetTrigger("OnHide");
}

void AnimationEventUI::SFXSword() { SoundManager::Instance()->PlayFx(Fx::Sword); }
void AnimationEventUI::SFXFlag() { SoundManager::Instance()->PlayFx(Fx::Flag); }

}  // namespace hexpour
