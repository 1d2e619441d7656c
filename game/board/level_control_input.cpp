// The player's hand: dragging a piece, tapping a lock and turning the board.
#include <algorithm>

#include "engine/device/input.h"
#include "engine/time/animator.h"
#include "engine/ui/pointer.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/hexa_get_block.h"
#include "game/board/level_control.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/widgets/area_pointer.h"

namespace hexpour {
namespace {

constexpr float kRayLength = 100;
constexpr float kSnapAngle = 60;
constexpr float kSnapSeconds = 0.15f;

// The collider may sit on a child of the node that carries `T`, so the search climbs from the hit
// node. A miss gives null.
template <class T>
T* FirstOn(const Ray& ray, int mask) {
  const auto hit = Raycast(ray, kRayLength, mask);
  return hit ? hit->collider.GetNode().GetInParent<T>() : nullptr;
}

// The nearest of the board's six positions; halfway goes down.
float Snapped(float angle) { return std::ceil(angle / kSnapAngle - 0.5f) * kSnapAngle; }

}  // namespace

// A frame with the pointer held ends at its `return`; any other frame of normal play reaches
// `LetGo`. That makes `LetGo` run on idle frames too, so it has to be harmless when nothing is
// held.
void LevelControl::Update() {
  if (!GameControl::Instance()->isGamePlay) return;
  if (pendingGame_) {
    if (IsUsingBooster && BoosterTypeUsing == BoosterType::Hammer) UseHammer();
    if (IsUsingBooster && BoosterTypeUsing == BoosterType::Glove) UseGlove();
    return;
  }

  const InputState& input = Input();
  // The press comes before the held test, so a piece picked up here can already be dragged in the
  // same frame.
  if (input.PointerDown() && !IsPressTaken()) Press();
  if (input.PointerHeld()) {
    if (currentHexaGetBlock) DragPiece();
    if (IsBoardHeld() && !DialogManager::Instance()->IsOpenDialog()) AimPivot();
    return;
  }
  // A cancelled pointer skips the drop. The piece is then still current, and `LetGo` sends it
  // back, just as after a drop that was refused.
  if (currentHexaGetBlock && input.PointerUp() && !input.PointerCancelled()) DropPiece();
  LetGo();
}

Ray LevelControl::PointerRay(Vec3 ahead) const {
  Ray ray = GameManager::Instance()->camera->ScreenPointToRay(Input().PointerPosition());
  ray.origin += ahead;
  return ray;
}

HexaBlock* LevelControl::SlotOn(const Ray& ray) const { return FirstOn<HexaBlock>(ray, kSlotMask); }

// A tray piece is tried first, then a slot, then the turning of the board. Only a piece with runs
// ends the press early; an empty tray place or a tapped slot goes on to the turning.
void LevelControl::Press() {
  const bool dialog = DialogManager::Instance()->IsOpenDialog();
  if (HexaGetBlock* piece = FirstOn<HexaGetBlock>(PointerRay(), kTrayMask)) {
    SoundManager::Instance()->PlayFx(Fx::PickUp);
    SoundManager::Instance()->PlayVibration(0.5f);
    if (piece->HasRuns()) {
      piece->Halt();
      currentHexaGetBlock = piece;
      return;
    }
  } else if (HexaBlock* block = SlotOn(PointerRay()); block && !dialog) {
    // The video is the second choice, used when `UnlockForCoins` returns false.
    if (!block->UnlockForCoins()) block->UnlockForVideo();
  }

  if (dialog || !areaPointer->canRotationPlane()) return;
  // The snap of an earlier release may still be running and would fight the new turn.
  KillTweens(*trfPlane);
  // The pivot faces the pointer before the board is hung below it. From then on the board turns by
  // as much as the pointer has moved since the press; in the other order it would jump on the next
  // aim.
  AimPivot();
  trfPlane->SetParent(*trfMainPlane);
}

void LevelControl::DragPiece() {
  currentHexaGetBlock->GetNode().SetPosition(PointerRay().AtHeight(kDragHeight) + kUp * kDragLift);
  // `DropPiece` looks along the same shifted ray, so the slot lit here is the one that the piece
  // lands on.
  Highlight(SlotOn(PointerRay(kAimAhead)));
}

void LevelControl::DropPiece() {
  SoundManager::Instance()->PlayFx(Fx::Place);
  HexaBlock* block = SlotOn(PointerRay(kAimAhead));
  if (!block || !block->CanAddBlock() || block->IsCollecting) return;

  // Clearing the current piece keeps `LetGo`, which runs right after, from sending a placed piece
  // back to the tray.
  HexaGetBlock& piece = *std::exchange(currentHexaGetBlock, nullptr);
  block->AddBlockData(*piece.resource);
  piece.OnHide();
  // The tray is refilled only once no piece has runs, so this test has to follow `OnHide` of the
  // piece just placed.
  if (std::ranges::none_of(hexaGetBlocks, [](auto& other) { return other->HasRuns(); })) SetHexaGetBlocks();
}

// The old slot is switched off before the new one is switched on, so passing the same slot twice
// leaves it lit.
void LevelControl::Highlight(HexaBlock* block) {
  if (curentHexaBlockSelection) curentHexaBlockSelection->OnSelection(false);
  curentHexaBlockSelection = block;
  if (block) block->OnSelection(true);
}

const HexaBlock* LevelControl::LandingSlot() const {
  if (currentHexaGetBlock) return curentHexaBlockSelection;
  const auto& pointer = PoolingManager::Instance()->tutorialCtrol;
  return pointer && pointer->ActiveSelf() ? tutorialTarget.Get() : nullptr;
}

void LevelControl::AimPivot() { trfMainPlane->LookAt(PointerRay().AtHeight(0)); }

void LevelControl::SnapBoard() {
  trfPlane->SetParent(*this);
  // The angle is read after the board is back under the level, so it is not measured from the
  // pivot. At 95 degrees, 95 / 60 - 0.5 is 1.08, which rounds up to 2 and gives 120.
  Animate(*trfPlane).LocalRotate({0, Snapped(trfPlane->LocalEulerAngles().y), 0}, kSnapSeconds);
}

void LevelControl::LetGo() {
  if (currentHexaGetBlock) std::exchange(currentHexaGetBlock, nullptr)->SetInitPosition();
  Highlight(nullptr);
  if (IsBoardHeld()) SnapBoard();
  PutBackGlovePick();
  hexaBlockGlove = nullptr;
}

void LevelControl::TriggerIdleAd() {
  if (HexaBlock* block = PickSlot(HexaTypeUnlock::LockAds)) block->animLock->SetTrigger("TriggerIdleAd");
}

// By chance, among the slots with that lock.
HexaBlock* LevelControl::PickSlot(HexaTypeUnlock type, const HexaBlock* except) const {
  std::vector<HexaBlock*> blocks;
  for (HexaBlock* block : hexaBlocks) {
    if (block->GetData().Type == type && block != except) blocks.push_back(block);
  }
  return blocks.empty() ? nullptr : blocks[Module::EasyRandom(0, static_cast<int>(blocks.size()))];
}

}  // namespace hexpour
