/*
 * Pays a reward and then plays it back as a timed show. The payment is made before the show
 * starts, so a show that is cut short costs the player nothing. One routine sets the pace and
 * starts another for each item, so neighbouring items overlap. Hiding the overlay ends the show,
 * and that is also what runs the waiting callbacks.
 */
#include "game/meta/reward/popup_claim_reward.h"

#include <fmt/core.h>

#include "game/foundation/sound_manager.h"
#include "game/meta/reward/reward_view.h"

namespace hexpour {

void Popup_ClaimReward::Awake() {
  Instance() = this;
  SetActive(false);
}

void Popup_ClaimReward::OnDisable() {
  if (IsDoomed()) return;
  // The list is emptied before the callbacks run, so one that claims another reward queues its own
  // callback for the next hiding.
  for (const Action& done : std::exchange(done_, {})) done();
}

void Popup_ClaimReward::PlaceUnder(Node& anchor) {
  Node& rectThis = GetNode();
  rectThis.SetParent(anchor, /*keepWorldPose=*/false);
  rectThis.Stretch();
}

void Popup_ClaimReward::ClaimReward(const Reward& reward, Action done) {
  if (done) done_.push_back(std::move(done));
  SetActive(true);
  Grant(reward);

  StopRoutines();
  // A stopped routine never reaches the line that hides its item, so leftovers from the earlier
  // show are cleared here.
  for (Animator* item : animItems) item->SetActive(false);
  anim->Play("open");
  StartRoutine(Reveal(reward.Items()));
}

// Takes the items by value because the routine outlives the caller's temporary. Three items appear
// at 0, 0.5 and 1 s, the overlay starts to leave at 2 s and hides at 3 s. With no items it still
// opens, waits and hides, so the callbacks run.
Routine Popup_ClaimReward::Reveal(std::vector<RewardItem> items) {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await Seconds(kItemGap);
    StartRoutine(ShowItem(items[i], RevealPlace(i, count)));
  }
  co_await Seconds(kItemTime);
  anim->Play("leave");
  co_await Seconds(kAfterglow);
  SetActive(false);
}

Routine Popup_ClaimReward::ShowItem(RewardItem item, Vec2 at) {
  const int kind = static_cast<int>(item.kind);
  Node& view = *animItems[kind];
  txtAmounts[kind]->SetText(item.kind == RewardKind::Minutes ? fmt::format("{} Mins", item.amount)
                                                             : AmountText(item));
  view.SetAnchoredPosition(at);
  view.SetActive(true);
  SoundManager::Instance()->PlayFx(Fx::RewardShows);

  co_await Seconds(kItemTime);
  view.SetActive(false);
  SoundManager::Instance()->PlayFx(Fx::RewardGoes);
  particle->GetNode().SetAnchoredPosition(at);
  particle->Play();
}

void ClaimRewardOverDialogs(const Reward& reward) {
  Popup_ClaimReward& overlay = *Popup_ClaimReward::Instance();
  // The overlay may still sit under the anchor of another scene, so it is moved before it shows.
  overlay.SetLocal();
  overlay.ClaimReward(reward);
}

}  // namespace hexpour
