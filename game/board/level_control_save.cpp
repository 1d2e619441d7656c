// The records as they are to be kept. A collection takes its run off the board some time before it wears the
// locks and adds to the progress; what is saved in between is given those effects in advance.
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/rules/locks.h"
#include "game/board/saved_boards.h"
#include "game/foundation/game_manager.h"

namespace hexpour {

void LevelControl::SaveSession() const {
  // Resumed with its goal met, the level is won again at once.
  SaveLevelSession(GameControl::Instance()->IsWinPending() ? resourceWin : LevelToSave());
}

std::optional<LevelData> LevelControl::LevelToSave() const {
  std::optional<LevelData> level = resource;
  if (!level || GameControl::Instance()->IsClassicMode || tilesOnTheWay_ == 0) return level;
  level->HexaBlocks = SlotsToSave(level->RequirmentData);
  level->SaveRequirmentSession.HexaStackRequirment += tilesOnTheWay_;
  return level;
}

std::optional<LevelClassicModel> LevelControl::ClassicToSave() const {
  std::optional<LevelClassicModel> model = GameManager::Instance()->levelClassicModel;
  if (!GameControl::Instance()->IsClassicMode || tilesOnTheWay_ == 0) return model;
  LevelRequirmentData noGoal;
  model->HexaBlocks = SlotsToSave(noGoal);
  model->CurrentScore += tilesOnTheWay_;
  model->HighScore = std::max(model->HighScore, model->CurrentScore);
  return model;
}

SlotList LevelControl::SlotsToSave(LevelRequirmentData& goal) const {
  Board board(CopyOf(board_.Slots()));
  for (int slot = 0; slot < board.Size(); ++slot) {
    if (hexaBlocks[slot]->IsCollecting) WearLocksAround(board, slot, goal);
  }
  return board.Slots();
}

}  // namespace hexpour
