// The chain of pours and collections, the progress that it makes, and the win or loss that it ends in.
#include <algorithm>

#include "engine/device/preferences.h"
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/rules/locks.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

constexpr int kCheatProgress = 500;
constexpr int kScoreCoinStep = 100;

}  // namespace

// Gives the slot just filled the first pour; if it has none, SetMerge searches the whole board.
void LevelControl::SetMainMerge(HexaBlock& placed) {
  if (!GameControl::Instance()->isGamePlay) return;
  WarnOfLowSpace();
  Ref<HexaBlock> mergeGet, mergeTo;
  if (!placed.CanMerge(mergeGet, mergeTo)) return SetMerge();
  PendingAddMerge = true;
  mergeGet->OnMerge(*mergeTo, [this] { ContinueChain(); });
}

void LevelControl::SetMerge() {
  if (!GameControl::Instance()->isGamePlay) return;
  WarnOfLowSpace();
  const Action resume = [this] { ContinueChain(); };

  // One pour is started per step, and the board-wide collection waits until no pour is left.
  if (const auto pour = NextPour(board_)) {
    const Ref<HexaBlock> mergeGet = hexaBlocks[pour->receiver];
    mergeGet->OnMerge(*hexaBlocks[pour->donor], [mergeGet, resume] {
      // A collection that starts takes `resume` along; otherwise the chain goes on at once, so it
      // is called either way.
      if (!mergeGet->Count20() || !mergeGet->OnCollect(resume)) resume();
    });
  } else {
    // Every slot gets the same callback, and ContinueChain lets only the last one through.
    for (const auto& block : hexaBlocks) block->OnCollect(resume);
  }
  // False when nothing could start: the chain is over, and the loss test below can count.
  PendingAddMerge = IsAnySlotBusy();
  TestLoss();
}

// Several steps may be under way at once: collections, or a pour that the Glove started beside the chain's.
// The last of them to end carries the chain on.
void LevelControl::ContinueChain() {
  // With two slots collecting, the first to finish finds the other busy and returns; the second
  // goes on to SetMerge.
  if (IsAnySlotBusy()) return;
  PendingAddMerge = false;
  SetMerge();
}

void LevelControl::WarnOfLowSpace() const { UIControl::Instance()->ActiveWarning(IsLowOnSpace(board_)); }

bool LevelControl::IsAnySlotBusy() const {
  return std::ranges::any_of(hexaBlocks, [](const auto& block) { return block->IsBusy(); });
}

void LevelControl::OnPlayStarted() {
  // The flag is used up here, so a resumed board is picked up only once.
  if (!std::exchange(resumed_, false)) return;
  // The saved progress may have run ahead of the locks that it opens, and of the win.
  SetCountRequirmentProcess(_CountRequirmentProcess);
  if (!PendingAddMerge) SetMerge();
}

void LevelControl::OnRunLanded(HexaDataElement run) {
  // Takes off the run's true size even when cheating, to match what OnRunLeft added.
  tilesOnTheWay_ -= run.Value;
  const int gain = GameManager::Instance()->IsCheat ? kCheatProgress : run.Value;
  SetCountRequirmentProcess(_CountRequirmentProcess + gain);
  CountArchirment(TypeArchirment::CollectBlock, run.Value);
  CountArchirment(CounterOf(run.Color), run.Value);
  // Comes after the progress, which may have opened a slot or won the level; a win ends play, and
  // this test then returns at once.
  TestLoss();
}

void LevelControl::OnLockOpened(HexaTypeUnlock kind) {
  CountArchirment(TypeArchirment::UnlockSlot);
  WarnOfLowSpace();
  if (GameControl::Instance()->IsClassicMode || !resource) return;
  CountOpenedLock(resource->RequirmentData, kind);
  if (kind == HexaTypeUnlock::LockIce || kind == HexaTypeUnlock::LockWood) TestWin();
}

void LevelControl::SetCountRequirmentProcess(int value) {
  _CountRequirmentProcess = value;
  // Locks open before the goal is tested, so the test at the end sees them.
  for (const auto& block : hexaBlocks) {
    if (!OpensAtProgress(block->GetData(), value)) continue;
    block->GetData().Type == HexaTypeUnlock::LockGrass ? block->OnUnlockGrass() : block->OnUnlock();
  }

  if (GameControl::Instance()->IsClassicMode) {
    RaiseScore(value);
  } else if (resource) {
    resource->SaveRequirmentSession.HexaStackRequirment = value;
    UIControl::Instance()->SetRequirmentProcess(value);
    TestWin();
  }
}

void LevelControl::RaiseScore(int score) {
  LevelClassicModel& model = *GameManager::Instance()->levelClassicModel;
  UIControl& ui = *UIControl::Instance();
  model.CurrentScore = score;
  ui.OnChangeScore();
  if (score > model.HighScore) {
    model.HighScore = score;
    ui.OnChangeHighScore();
    if (!IsHighScore && Prefs().GetInt("TheFirstClassicMode") == 1) {
      IsHighScore = true;
      ui.OnShowHighScore(true);
    }
  }
  if (score > ScoreCoin) {
    // Rounds down to a hundred and adds one more: 730 passes 600 and sets the next mark at 800,
    // which 801 then passes.
    ScoreCoin = score / kScoreCoinStep * kScoreCoinStep + kScoreCoinStep;
    ui.ShowClaimCoinClassic();
  }
}

void LevelControl::TestWin() {
  const GameControl& game = *GameControl::Instance();
  // Also keeps the line below from reading `resource` in the endless mode, which does not fill it.
  if (!game.IsGenerateLevel || game.IsClassicMode) return;
  if (IsGoalMet(resource->RequirmentData, _CountRequirmentProcess)) GameWin();
}

// A full board is lost only once nothing is under way that could still meet the goal or free a slot.
void LevelControl::TestLoss() {
  GameControl& game = *GameControl::Instance();
  if (!game.isGamePlay || !game.IsGenerateLevel || IsUnderWay() || !IsFull(board_)) return;
  CancelInvoke(kIdleHint);
  game.GameOver();
  LetGo();
}

void LevelControl::GameWin() {
  CancelInvoke(kIdleHint);
  ShowViewGameWin();
  LetGo();
}

void LevelControl::ShowViewGameWin() {
  // The exchange lets a win through once, however often TestWin finds the goal met. With
  // isGamePlay down, SetMerge starts no further step either.
  if (!std::exchange(GameControl::Instance()->isGamePlay, false)) return;
  SoundManager::Instance()->PlayFx(Fx::Win);
  UIControl::Instance()->DismissDialogs();
  UIControl::Instance()->OnHide([] { GameControl::Instance()->GameWin(); });
}

float LevelControl::RemoveAllHexaBlock() {
  // Starting at 1 gives even an empty board one shrink's time.
  size_t tallest = 1;
  for (const auto& block : hexaBlocks) {
    // Measured before OnRemove, which may change the stack.
    tallest = std::max(tallest, block->hexaCtrols.size());
    block->OnRemove();
  }
  return kShrinkSeconds * tallest;
}

}  // namespace hexpour
