// A slot's part in the chain: pouring and collecting.
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/pooling_manager.h"
#include "game/board/rules/locks.h"
#include "game/foundation/module.h"

namespace hexpour {
namespace {

// Poured tiles jump one after another.
constexpr float kJumpGap = 0.065f;
constexpr float kJumpSeconds = 0.48f;

constexpr float kBurstLiftPerTile = 0.25f;
constexpr int kTilesAboveBurst = 3;
constexpr float kFlyerLift = 0.25f;
constexpr int kCoinsPerRun = 1;

}  // namespace

// The rules choose by slot number, so `hexaBlocks` must keep the order of the board's slots. Both
// references are left alone when there is no pour.
bool HexaBlock::CanMerge(Ref<HexaBlock>& mergeGet, Ref<HexaBlock>& mergeTo) const {
  const LevelControl& level = *LevelControl::Instance();
  const auto pour = PourAround(level.GetBoard(), Index());
  if (!pour) return false;
  mergeGet = level.hexaBlocks[pour->receiver];
  mergeTo = level.hexaBlocks[pour->donor];
  return true;
}

int HexaBlock::GetCountMerge() const { return CountPartners(LevelControl::Instance()->GetBoard(), Index()); }

std::vector<Ref<HexaBlock>> HexaBlock::GetListMerge() const {
  const LevelControl& level = *LevelControl::Instance();
  std::vector<Ref<HexaBlock>> partners;
  for (int slot : Partners(level.GetBoard(), Index())) partners.push_back(level.hexaBlocks[slot]);
  return partners;
}

void HexaBlock::OnMerge(HexaBlock& mergeTo, Action eventEndMerge) {
  OnText(false, true);
  mergeTo.OnText(false, true);

  // Copies the donor's run before OnMergeTo takes it off the donor's record.
  resource->AddHexaData(mergeTo.resource->Datas.back());
  const std::vector<Ref<HexaCtrol>> tiles = mergeTo.OnMergeTo();
  const int count = static_cast<int>(tiles.size());
  const Vec3 direction = GetNode().Position() - mergeTo.GetNode().Position();
  for (int k = 0; k < count; ++k) {
    // `tiles` is bottom first, so the donor's top tile jumps first and the run lands upside down.
    HexaCtrol& tile = *tiles[count - 1 - k];
    hexaCtrols.push_back(tile);
    tile.GetNode().SetParent(*trfParentHexa);
    // Counts the tile just added: on a stack of 4, three poured tiles go to 1.5, 1.8 and 2.1.
    const float height = dHeight * hexaCtrols.size();
    tile.MoveMerge(height, height, kJumpGap * k, kJumpSeconds, k, direction);
  }

  ++pours_;
  After(kJumpGap * count + kJumpSeconds, [this, donor = Ref(mergeTo), done = std::move(eventEndMerge)] {
    // Lowered before `done`, so that whatever it starts sees this pour as over. With 3 tiles that
    // is 0.065 * 3 + 0.48 = 0.675 seconds after the start.
    --pours_;
    OnText(true, true);
    donor->OnText(true, true);
    done();
  });
}

std::vector<Ref<HexaCtrol>> HexaBlock::OnMergeTo() {
  SettleTiles();
  // The run's value must match its tiles: with runs of 3 and 4, the last 4 of 7 go, from index 3.
  const auto first = hexaCtrols.end() - TakeTopRun(*resource).Value;
  std::vector<Ref<HexaCtrol>> tiles(first, hexaCtrols.end());
  hexaCtrols.erase(first, hexaCtrols.end());
  return tiles;
}

bool HexaBlock::Count20() const { return Overflows(*resource); }

// True means that a collection has begun, not that it has ended.
bool HexaBlock::OnCollect(Action eventMergeDone) {
  // A run that the Glove brings to a collecting slot waits for the next scan.
  if (IsCollecting || !CanCollect(*resource)) return false;
  IsCollecting = true;
  CountHexaCollect = resource->Datas.back().Value;
  matCollect = resource->Datas.back().Color;
  LevelControl::Instance()->OnRunLeft(CountHexaCollect);

  // Measured while the run is still on the stack: 10 tiles give 0.25 * 7 = 1.75. The signed size
  // lets a stack under three go below 0 instead of wrapping round.
  const float burst = kBurstLiftPerTile * (std::ssize(hexaCtrols) - kTilesAboveBurst);
  PoolingManager::Instance()->SpawnVFXCompleteStack(GetNode().Position() + kUp * burst);
  const std::vector<Ref<HexaCtrol>> tiles = OnMergeTo();
  for (int k = 0; k < CountHexaCollect; ++k) {
    tiles[CountHexaCollect - 1 - k]->OnCollect(kShrinkSeconds * k, kShrinkSeconds, k);
  }

  GameControl::Instance()->isCountBreakAd = true;
  OnText(true, true);
  After(kShrinkSeconds * CountHexaCollect, [this, done = std::move(eventMergeDone)] {
    // The chain may start this slot's next collection at once.
    const HexaDataElement run{matCollect, CountHexaCollect};
    // Cleared first, since a collection started by `done` would be refused otherwise. `run` keeps
    // the colour and count that it would overwrite.
    IsCollecting = false;
    done();
    SendOff(run);
  });
  return true;
}

void HexaBlock::SendOff(HexaDataElement run) {
  LevelControl& level = *LevelControl::Instance();
  PoolingManager::Instance()->SpawnHexaCollect(GetNode().Position() + kUp * kFlyerLift, level.GetPosCollect(),
                                               run.Color, [&level, run] { level.OnRunLanded(run); });
  if (!GameControl::Instance()->IsClassicMode) Module::AddCoins(kCoinsPerRun);
  for (Side side : kLockStepOrder) {
    if (HexaBlock* neighbour = Neighbour(side)) {
      // A slot has one lock at a time, so the call for the other kind does nothing.
      neighbour->OnUnlockIce();
      neighbour->OnUnlockWood();
    }
  }
}

}  // namespace hexpour
