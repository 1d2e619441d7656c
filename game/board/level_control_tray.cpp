// Filling the tray, and the pointer that shows the first two moves of the game.
#include <algorithm>

#include "engine/device/preferences.h"
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/hexa_get_block.h"
#include "game/board/level_control.h"
#include "game/board/pooling_manager.h"
#include "game/board/rules/tray.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "sdk/analytics/game_tracking.h"

namespace hexpour {
namespace {

constexpr float kDealGap = 0.25f;

constexpr int kTutorialSteps = 2;
constexpr float kTutorialPause = 0.1f;
// The hand takes a piece by the right of its top tile, where neither it nor its finger hides the count.
constexpr Vec3 kGrip{1.15f, 0, 0};
constexpr Side kTutorialSides[] = {Side::RightTop, Side::Bot,     Side::Top,
                                   Side::LeftBot,  Side::LeftTop, Side::RightBot};

bool IsFirstLevel() {
  return GameConfig::Data().CurrentLevel == 0 && !GameControl::Instance()->IsClassicMode;
}

Tray NextTray(const LevelControl& level) {
  const int progress = level.CountRequirmentProcess();
  if (GameControl::Instance()->IsClassicMode) {
    return DealTray(*GameManager::Instance()->levelClassicModel, progress, Module::Generator());
  }
  const LevelData& data = level.resource ? *level.resource : level.resourceWin.value();
  if (level.CountTutorial == 0 && IsFirstLevel()) return TutorialTray(data);
  return DealTray(data, progress, Module::Generator());
}

// A slot next to the first stack on the board.
int SlotBesideStack(const Board& board) {
  const auto stack = std::ranges::find_if(board.Slots(), [](auto& slot) { return !slot->Datas.empty(); });
  if (stack == board.Slots().end()) return 0;
  for (Side side : kTutorialSides) {
    if (const int slot = board.Find((**stack).*NeighbourField(side)); slot != kNoSlot) return slot;
  }
  return 0;
}

}  // namespace

void LevelControl::SetHexaGetBlocks() {
  // The board may have been cleared while a refill was waiting, for its delay or for a reward.
  if (hexaBlocks.empty()) return;
  Tray tray = NextTray(*this);
  currentHexaGetBlock = nullptr;
  for (int i = 0; i < kTraySize; ++i) {
    hexaGetBlocks[i]->OnHide();
    hexaGetBlocks[i]->CallStart(std::move(tray[i]), kDealGap * i);
  }
}

void LevelControl::ShowTutorial() {
  if (!GameControl::Instance()->isGamePlay) return;
  if (!IsFirstLevel() || CountTutorial >= kTutorialSteps || board_.Size() <= kTutorialSlot) return;
  const bool first = CountTutorial == 0;
  const HexaGetBlock& piece = *hexaGetBlocks[!first && hexaGetBlocks[1]->HasRuns() ? 1 : 0];
  tutorialTarget = hexaBlocks[first ? kTutorialSlot : SlotBesideStack(board_)];
  // The hand ends where a finger lets go to land the piece on the slot's face.
  const Vec3 drop = tutorialTarget->GetNode().Position() + kUp * kSlotTop - kAimAhead;
  PoolingManager::Instance()->SpawnTutorial(piece.GetPosHeightMax() + kGrip, drop);
}

void LevelControl::HideTutorial() {
  if (!IsFirstLevel()) return;
  PoolingManager::Instance()->DespawnTutorial();
  if (++CountTutorial < kTutorialSteps) {
    Invoke(kBoardCall, kTutorialPause, [this] { ShowTutorial(); });
    return;
  }
  if (IsFirstTime("Tut")) QvnTavirTracking::LogEventCompleteTutGameplay();
  if (CountTutorial == kTutorialSteps) QvnTavirTracking::LogEventTutorialComplete("ingame", 1);
}

}  // namespace hexpour
