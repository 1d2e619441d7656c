/*
 * Drives the dialog of the weekly tasks. CallStart first puts rows, bar and chests in their last
 * shown state; ShowAnimOpen then plays the rows' progress and wakes the chests that can be taken.
 * All of it reads and changes the one week held by GameManager.
 */
#include "game/meta/achievements/popup_archirment.h"

#include <fmt/core.h>

#include "game/foundation/game_manager.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/screens/home/ui_main_menu.h"

namespace hexpour {
namespace {

constexpr float kRowGap = 0.15f;
constexpr float kStarFillTime = 0.25f;
constexpr float kChestGap = 1.3f;
constexpr float kBubbleTime = 0.15f;

ArchirmentSaveSession& Week() { return GameManager::Instance()->archirmentSave; }

}  // namespace

void Popup_Archirment::Start() {
  for (size_t i = 0; i < chests.size(); ++i) chests[i].btnReward->SetUpEvent([this, i] { OnReward(i); });
}

void Popup_Archirment::CallStart() {
  // Delayed calls from an earlier opening must not run into this one.
  CancelPending();
  for (size_t i = 0; i < taskArchirments.size(); ++i) {
    taskArchirments[i]->CallStart(i, *this);
    taskArchirments[i]->ShowOld();
  }
  imgProcess->fill = CountStars();
  for (size_t i = 0; i < chests.size(); ++i) ShowChest(i);
  HideBubble();
}

void Popup_Archirment::ShowAnimOpen() {
  float time = 0;
  for (TaskArchirment* row : taskArchirments) {
    // Only rows that report an animation delay the next: after three of them the time stands at
    // 0.45 s.
    if (row->ShowAnim(time)) time += kRowGap;
  }
  After(time + Time().Delta(), [this] { WakeChests(); });
}

float Popup_Archirment::CountStars() {
  Week().GetStar();
  txtProcess->SetText(fmt::format("{}/{}", Week().CurrentStar, kWeekStars));
  return Clamp01(static_cast<float>(Week().CurrentStar) / kWeekStars);
}

// CountStars recounts first, so the bar slides to the new total while the text changes at once.
void Popup_Archirment::CollectStar() { Animate(*imgProcess).Fill(CountStars(), kStarFillTime); }

// Those that can be taken call for it, one after another.
void Popup_Archirment::WakeChests() {
  float time = Time().Delta();
  for (size_t i = 0; i < chests.size(); ++i) {
    if (!Week().CanTake(i)) continue;
    chests[i].vfxReward->Play();
    After(time, [this, i] {
      // Asked again because the chest may have been taken, or the dialog closed, during the wait.
      if (ActiveSelf() && Week().CanTake(i)) chests[i].anim->SetTrigger("Trigger");
    });
    // Equals the length of the chest's "ready" clip, so the chests start one clip apart.
    time += kChestGap;
  }
}

void Popup_Archirment::ShowChest(size_t chest) {
  chests[chest].vfxReward->Stop();
  // The flag serves as index: false picks the first sprite, true the second.
  chests[chest].imgRerard->sprite = chests[chest].sprOnOffReward[Week().IsTaken(chest)];
}

void Popup_Archirment::OnReward(size_t chest) {
  if (Week().IsTaken(chest)) return;
  HideBubble();
  if (!Week().CanTake(chest)) {
    Node& bubble = *chests[chest].rectBubble;
    // Stops a pop still under way from an earlier press, which would otherwise work against this
    // one.
    KillTweens(bubble);
    bubble.SetLocalScale(0);
    bubble.SetActive(true);
    Animate(bubble).Scale(1, kBubbleTime).SetEase(Ease::OutBack);
    return;
  }
  // Marked before the claim, so that another press finds the chest taken and returns early.
  Week().IsTaken(chest) = true;
  ClaimRewardOverDialogs(kStarChests[chest].reward);
  ShowChest(chest);
  UIMainMenu::Instance()->OnNoticeArchirment();
  chests[chest].anim->SetTrigger("Open");
}

void Popup_Archirment::HideBubble() {
  for (const Chest& chest : chests) chest.rectBubble->SetActive(false);
}

void Popup_Archirment::OnBackPressed() {
  Popup::OnBackPressed();
  // Visiting the dialog can change what counts as news, so the menu's notice is refreshed on
  // leaving.
  UIMainMenu::Instance()->OnNoticeArchirment();
}

}  // namespace hexpour
