// A slot's lock: how it shows and how it opens.
#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/pieces/lock_rotation.h"
#include "game/board/pooling_manager.h"
#include "game/board/rules/locks.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/foundation/rewarded_video.h"
#include "game/foundation/sound_manager.h"

namespace hexpour {
namespace {

using enum HexaTypeUnlock;

constexpr float kLidLift = 0.3f;
// From one plank to the next.
constexpr float kPlankLift = 0.2f;
constexpr float kPlankTurn = 88;

// Layers 0 and 1 are different pieces at the same height, 0.3. Each later plank lies 0.2 higher
// and is turned 88 more: layer 3 is at 0.3 + 0.2 * 2 = 0.7, turned 176.
HexaLock& SpawnPlank(Vec3 slot, int layer) {
  PoolingManager& pools = *PoolingManager::Instance();
  const Vec3 lid = slot + kUp * kLidLift;
  if (layer == 0) return pools.SpawnHexaLockWooden1(lid, 0);
  return pools.SpawnHexaLockWooden2(lid + kUp * (kPlankLift * (layer - 1)), kPlankTurn * (layer - 1));
}

}  // namespace

void HexaBlock::SetUpLock() {
  // A slot from the pool may still look locked, so it is first made to look open.
  lockRotation->SetEnabled(false);
  animLock->SetActive(false);
  SetMaterialUnlock();
  // May change the type, so it has to come before the switch.
  OpenIfBareIce(*resource);

  switch (resource->Type) {
    case LockAds:
    case LockCoin:
    case LockHexa: ShowLocked(); break;
    case LockIce:
      // One ice block for each tile, so the tiles must already stand in their places.
      for (const auto& tile : hexaCtrols) {
        hexaLocks.push_back(PoolingManager::Instance()->SpawnHexaLockIce(tile->GetNode().Position()));
      }
      ShowIce(false);
      break;
    case LockWood:
      for (int layer = 0; layer < resource->ValueLock; ++layer) {
        hexaLocks.push_back(SpawnPlank(GetNode().Position(), layer));
      }
      break;
    case Unlock:
    case LockGrass: break;
  }
  for (const auto& overlay : hexaLocks) overlay->GetNode().SetParent(*trfParentHexa);
}

void HexaBlock::ShowLocked() {
  lockRotation->SetEnabled(true);
  mesh->material = GameControl::Instance()->GetMaterialLock();
  if (resource->Type == LockCoin) txtCoin->SetNumber(resource->ValueLock);
  if (resource->Type == LockHexa) txtHexa->SetNumber(resource->ValueLock);
  animLock->SetActive(true);
  PlayLockTrigger();
}

void HexaBlock::ShowIce(bool animated) {
  // Ice that is set up with no steps left still takes one to open.
  const int steps = resource->Type == LockIce ? std::max(resource->ValueLock, 1) : 0;
  for (const auto& ice : hexaLocks) ice->ShowIceLeft(steps, animated);
  // Broken ice returns to its pool by itself.
  if (steps == 0) hexaLocks.clear();
}

// The trigger is named after the type the slot has now, so when a lock opens this must run before
// Open changes the type.
void HexaBlock::PlayLockTrigger() {
  animLock->SetTrigger(fmt::format("Trigger{}", static_cast<int>(resource->Type)));
}

bool HexaBlock::UnlockForCoins() {
  const int price = resource->ValueLock;
  // Having exactly the price is enough, and a refusal charges nothing.
  if (resource->Type != LockCoin || Module::DrCoin() < price) return false;
  Module::AddCoins(-price);
  OnUnlock();
  LogCoinsSpent(price);
  return true;
}

// `eventDone` runs after the slot has opened. It is dropped unless the slot's lock is the video
// one.
void HexaBlock::UnlockForVideo(Action eventDone) {
  if (resource->Type != LockAds) return;
  PlayRewardedVideo(*this, {"Get Block", "PopupGetBlock", "GetBlock", ""},
                    [this, done = std::move(eventDone)] {
                      OnUnlock();
                      RunIfSet(done);
                    });
}

void HexaBlock::OnUnlock() {
  SoundManager::Instance()->PlayFx(Fx::Unlock);
  lockRotation->SetEnabled(false);
  PlayLockTrigger();
  Open(resource->Type);
}

void HexaBlock::OnUnlockGrass() { Open(LockGrass); }

void HexaBlock::OnUnlockIce() {
  const LockStep step = StepLock(*resource, LockIce);
  if (step == LockStep::Ignored) return;
  ShowIce(true);
  if (step == LockStep::Opened) Open(LockIce);
}

void HexaBlock::OnUnlockWood() {
  const LockStep step = StepLock(*resource, LockWood);
  if (step == LockStep::Ignored) return;
  // Each step takes off the top plank, the last one added. A slot set up with a step count of 0
  // has none to hide.
  if (!hexaLocks.empty()) {
    hexaLocks.back()->OnHideWood();
    hexaLocks.pop_back();
  }
  if (step == LockStep::Opened) Open(LockWood);
}

void HexaBlock::Open(HexaTypeUnlock kind) {
  resource->Type = Unlock;
  // The type has to be Unlock by now, or the label would stay hidden. During a pour into this slot
  // it is kept hidden, since the record is already ahead of the tiles; the end of the pour shows
  // it.
  OnText(pours_ == 0, true);
  // `kind` is passed on because the record no longer tells which lock it was.
  LevelControl::Instance()->OnLockOpened(kind);
}

}  // namespace hexpour
