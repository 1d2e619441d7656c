// Building, clearing and measuring the board.
#include "game/board/level_control.h"

#include "engine/world/collider.h"
#include "game/board/camera/camera_fit.h"
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/hexa_get_block.h"
#include "game/board/pooling_manager.h"
#include "game/board/rules/locks.h"
#include "game/foundation/game_manager.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

constexpr float kCameraFitDelay = 0.1f;
constexpr float kIdleHintDelay = 2;
constexpr float kIdleHintPeriod = 10;

// How far from the middle a box that comes from the right (1) or the left (-1) first touches a slot.
float ReachSideways(float side) {
  // For side 1 the box starts at x = 12 and sweeps 13 towards the left, so it ends just past the
  // middle. A board it misses has a reach of 0.
  const auto hit = BoxCast({kRight * (12 * side), kRight * -side}, {1, 1, 15}, 13, kSlotMask);
  return hit ? std::abs(hit->point.x) : 0;
}

}  // namespace

void LevelControl::LoadLevel(LevelData level, Origin origin) {
  resource = std::move(level);
  resumed_ = origin == Origin::Save;
  countUseBoosterOneLevel_ = 0;
  CountTutorial = 0;
  if (resumed_) {
    // Ice whose tiles were poured away opens now, and the goal must not go on waiting for it.
    for (const auto& slot : resource->HexaBlocks) {
      // Has to precede Build, which hands these records to the blocks.
      if (OpenIfBareIce(*slot)) CountOpenedLock(resource->RequirmentData, HexaTypeUnlock::LockIce);
    }
  } else {
    resource->RequirmentData.StartLevel();
  }
  Build(resource->HexaBlocks, resource->SaveRequirmentSession.HexaStackRequirment);

  // Without this, a second level would add another repeating hint to the one still running.
  CancelInvoke(kIdleHint);
  InvokeRepeating(kIdleHint, kIdleHintDelay, kIdleHintPeriod, [this] { TriggerIdleAd(); });
}

void LevelControl::LoadClassicMode() {
  ScoreCoin = kFirstScoreCoin;
  IsHighScore = false;
  // Makes OnPlayStarted pick up any chain that the endless board was left in.
  resumed_ = true;
  const LevelClassicModel& model = *GameManager::Instance()->levelClassicModel;
  Build(model.HexaBlocks, model.CurrentScore);
}

void LevelControl::Build(const SlotList& slots, int progress) {
  OnActiveHexaRoll(true);
  PoolingManager::Instance()->DespawnTutorial();
  for (Node* node : {&GetNode(), trfMainPlane.Get(), trfPlane.Get()}) node->SetLocalRotation(kNoRotation);
  // On a cleared board hexaBlocks is still empty here, so this sets the figure without opening
  // locks. OnPlayStarted repeats it for a resumed board.
  SetCountRequirmentProcess(progress);

  board_ = Board(slots);
  Vec3 middle(0);
  for (const auto& slot : slots) {
    HexaBlock& block = PoolingManager::Instance()->SpawnHexaBlock();
    block.CallStart(slot);
    block.GetNode().SetParent(*trfPlane);
    hexaBlocks.push_back(block);
    // Each slot adds its share of the average: x positions 0, 2 and 4 give 2, and the next loop
    // moves them to -2, 0 and 2.
    middle += block.GetNode().Position() / static_cast<float>(slots.size());
  }
  // A second pass, since a neighbour can be linked only once its block exists. Block and board
  // share one index, so hexaBlocks must keep the order of `slots`.
  for (int slot = 0; slot < board_.Size(); ++slot) {
    HexaBlock& block = *hexaBlocks[slot];
    block.GetNode().SetPosition(block.GetNode().Position() - middle);
    for (Side side : kSides) {
      const int other = board_.Neighbour(slot, side);
      if (other != kNoSlot) block.Neighbour(side) = hexaBlocks[other];
    }
  }
  PlaceBoundMarkers();
  UIControl::Instance()->ActiveWarning(false);

  // Runs under kBoardCall so that DespawnLevel can cancel it.
  Invoke(kBoardCall, kCameraFitDelay, [] {
    CameraFit::Instance()->SetInit();
    CameraFit::Instance()->SetHexaGet();
  });
}

void LevelControl::PlaceBoundMarkers() {
  Vec3 corner(0);
  for (const auto& slot : board_.Slots()) {
    // The largest x and z are taken separately: slots at (3, -4) and (-5, 1) give the corner (5,
    // 4).
    corner = glm::max(corner, glm::abs(Vec3(slot->PositionX, 0, slot->PositionZ)));
  }
  if (!trfMaximum) {
    trfMaximum = trfPlane->AddChild("Maximum");
    trfMaximum2 = trfPlane->AddChild("Maximum2");
  }
  trfMaximum->SetPosition(corner);
  trfMaximum2->SetPosition({corner.x, 0, -corner.z});
}

void LevelControl::DespawnLevel() {
  GameControl::Instance()->IsGenerateLevel = false;

  // The records outlive the board, and keep the tiles whose flyers will now never land.
  resource = LevelToSave();
  GameManager::Instance()->levelClassicModel = ClassicToSave();
  // Reset only after both snapshots. A leftover count would keep IsUnderWay true on the next board
  // and hold back its loss.
  tilesOnTheWay_ = 0;

  LetGo();
  HideUseBooster();
  eventUseDone = nullptr;
  hammersFalling_ = 0;
  PendingAddMerge = false;
  CancelInvoke(kBoardCall);
  KillTweens(*trfPlane);

  for (const auto& piece : hexaGetBlocks) piece->OnHide();
  // The list is emptied first, so nothing called during the despawning finds a block through it.
  for (const auto& block : std::exchange(hexaBlocks, {})) block->Despawn();
  PoolingManager::Instance()->RecallAll();
  board_ = Board();
}

void LevelControl::OnActiveHexaRoll(bool on) {
  trfParentHexaGet->SetActive(on);
  trfPlan->SetActive(on);
}

float LevelControl::GetPosXTrfMaximum() const {
  return std::max({ReachSideways(1), ReachSideways(-1), std::abs(GetPosZTrfMaximum())});
}

float LevelControl::GetPosZTrfMaximum() const {
  // Sweeps from z = -20 towards the board, so the first hit is its near edge.
  const auto hit = BoxCast({kForward * -20.0f, kForward}, {15, 1, 1}, 20, kSlotMask);
  return hit ? hit->point.z : 0;
}

}  // namespace hexpour
