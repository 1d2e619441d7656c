/*
 * Loads and saves the level in progress and the endless mode through CustomFile. The two derived
 * types serve loading only: CustomFile calls their CheckSound on a record before it accepts it.
 */
#include "game/board/saved_boards.h"

#include <algorithm>

#include "engine/device/host.h"
#include "game/board/level_file.h"
#include "game/foundation/custom_file.h"

namespace hexpour {
namespace {

constexpr std::string_view kSessionFolder = "Config", kSessionFile = "LevelSession";
constexpr std::string_view kClassicFolder = "LevelClassic", kClassicFile = "LevelClassic";

// A saved file may hold no board at all, which an asset may not.
struct SavedLevel : LevelData {
  friend void CheckSound(const SavedLevel& saved) {
    // The cast selects the check for LevelData; without it this function would call itself without
    // end.
    if (saved.Level != 0) CheckSound(static_cast<const LevelData&>(saved));
  }
};

struct SavedClassic : LevelClassicModel {
  friend void CheckSound(SavedClassic& saved) {
    // Passes unchecked, since LoadClassicModel answers an empty board with the template.
    if (saved.HexaBlocks.empty()) return;
    // A score beyond reach is cut back, rather than cost the board.
    for (int* score : {&saved.CurrentScore, &saved.HighScore}) *score = std::clamp(*score, 0, kMostCounted);
    CheckBoardAndScores(saved);
  }
};

}  // namespace

std::optional<LevelData> LoadLevelSession() {
  return CustomFile<SavedLevel>::Load(kSessionFolder, kSessionFile);
}

void SaveLevelSession(const std::optional<LevelData>& level) {
  // No level is saved as null, so that the next load does not find the old session.
  CustomFile<LevelData>::Save(level ? &*level : nullptr, kSessionFolder, kSessionFile);
}

LevelClassicModel LoadClassicModel() {
  LevelClassicModel model;
  model.SetNew(Assets());
  auto saved = CustomFile<SavedClassic>::Load(kClassicFolder, kClassicFile);
  if (!saved || saved->HexaBlocks.empty()) return model;
  // The stages come from the template, not from the save. They are moved only now, because the
  // return above needs the model whole.
  saved->Datas = std::move(model.Datas);
  return *saved;
}

void SaveClassicModel(const LevelClassicModel& model) {
  CustomFile<LevelClassicModel>::Save(model, kClassicFolder, kClassicFile);
}

}  // namespace hexpour
