// A slot's set-up, its label and its stack of tiles.
#include "game/board/hexa_block.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/sound_manager.h"

namespace hexpour {
namespace {

constexpr float kLabelLift = 0.2f;
constexpr float kLabelScale = 0.13379f;
constexpr float kLabelSwell = 1.2f;
constexpr float kLabelSeconds = 0.1f;

}  // namespace

// The record is shared with the board, not copied, so later changes to this slot reach the board's
// rules too. The tiles come before the lock because ice is laid on each of them, and the label
// comes last because a locked slot hides it.
void HexaBlock::CallStart(std::shared_ptr<HexaData> data) {
  resource = std::move(data);
  GetNode().SetRotation(kNoRotation);
  GetNode().SetPosition({resource->PositionX, 0, resource->PositionZ});
  AddTiles(*resource);
  SetUpLock();
  OnText(true, true);
}

void HexaBlock::Despawn() {
  CancelPending();
  // The dropped calls are those that would have ended a pour or a collection, so both marks are
  // reset by hand before the slot is used again.
  pours_ = 0;
  IsCollecting = false;
  for (Side side : kSides) Neighbour(side) = nullptr;
  animLock->SetActive(false);

  PoolingManager& pools = *PoolingManager::Instance();
  for (const auto& tile : std::exchange(hexaCtrols, {})) pools.DespawnHexaCtrol(*tile);
  pools.DespawnHexaBlock(*this);
  for (const auto& overlay : std::exchange(hexaLocks, {})) overlay->OnDespawn();
}

Ref<HexaBlock>& HexaBlock::Neighbour(Side side) {
  // In the order of Side's values, which index this array.
  Ref<HexaBlock>* const links[] = {&blockTop,      &blockBot,     &blockRightTop,
                                   &blockRightBot, &blockLeftTop, &blockLeftBot};
  return *links[static_cast<int>(side)];
}

// Looks for the shared record itself, not for equal contents. A record that is not on the board
// gives the number of slots, one past the last index.
int HexaBlock::Index() const {
  const SlotList& slots = LevelControl::Instance()->GetBoard().Slots();
  return static_cast<int>(std::ranges::find(slots, resource) - slots.begin());
}

void HexaBlock::OnSelection(bool on) {
  if (resource->Type != HexaTypeUnlock::Unlock) return;
  mesh->material = GameControl::Instance()->GetMaterialHexaSelection(on && CanAddBlock());
}

void HexaBlock::SetMaterialUnlock() {
  mesh->material = GameControl::Instance()->GetMaterialHexaSelection(false);
}

void HexaBlock::OnText(bool on, bool IsAnim) {
  Node& label = *txtCount;
  // An earlier swell would otherwise go on scaling the label, or bring on its second half.
  KillTweens(label);
  label.SetActive(on && resource->Type == HexaTypeUnlock::Unlock && !resource->Datas.empty());
  if (!label.ActiveSelf()) return;

  const HexaDataElement top = resource->Datas.back();
  txtCount->SetNumber(top.Value);
  txtCount->color = GameControl::Instance()->GetColorText(top.Color);
  label.SetPosition(CountPosition());
  label.SetLocalScale(IsAnim ? 0 : kLabelScale);
  if (!IsAnim) return;
  Animate(label).Scale(kLabelScale * kLabelSwell, kLabelSeconds).OnComplete([this] {
    Animate(*txtCount).Scale(kLabelScale, kLabelSeconds);
  });
}

Vec3 HexaBlock::CountPosition() const {
  // Five tiles at the default spacing put the label 0.3 * 5 + 0.2 = 1.7 above the slot.
  return GetNode().Position() + kUp * (dHeight * static_cast<float>(hexaCtrols.size()) + kLabelLift);
}

void HexaBlock::AddTiles(const HexaData& stack) {
  for (HexaDataElement run : stack.Datas) {
    for (int i = 0; i < run.Value; ++i) {
      HexaCtrol& tile = PoolingManager::Instance()->SpawnHexaCtrol();
      tile.CallStart(run.Color);
      hexaCtrols.push_back(tile);
    }
  }
  SettleTiles();
}

void HexaBlock::SettleTiles() {
  int place = 0;
  for (const auto& tile : hexaCtrols) tile->PlaceAt(*trfParentHexa, kUp * (dHeight * ++place));
}

void HexaBlock::AddBlockData(const HexaData& piece) {
  SoundManager::Instance()->PlayVibration(0.3f);
  AddTiles(piece);
  PlacePiece(*resource, piece);
  // Reads the top run from the record and the height from the tiles, so it must follow both
  // changes.
  OnText(true, false);

  LevelControl& level = *LevelControl::Instance();
  // A running chain finds the new stack by itself, since each of its steps scans the whole board.
  if (!level.PendingAddMerge) level.SetMainMerge(*this);
  level.HideTutorial();
}

// Trades the stacks only: lock types and labels stay as they are.
void HexaBlock::OnGlove(HexaBlock& other) {
  std::swap(resource->Datas, other.resource->Datas);
  std::swap(hexaCtrols, other.hexaCtrols);
  SettleTiles();
  other.SettleTiles();
}

void HexaBlock::OnRemove() {
  OnText(false, true);
  SettleTiles();
  resource->Datas.clear();
  // The top tile goes first. Of five, the bottom one starts after 0.32 seconds and is gone at 0.4,
  // though the record is already empty.
  for (int k = 0; !hexaCtrols.empty(); ++k, hexaCtrols.pop_back()) {
    hexaCtrols.back()->OnRemove(kShrinkSeconds * k, kShrinkSeconds);
  }
  LevelControl::Instance()->WarnOfLowSpace();
}

}  // namespace hexpour
