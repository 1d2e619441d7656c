/*
 * Loads levels and the endless mode's template from assets and refuses records that break the
 * limits below. A read goes from path to text, to JSON, to a typed record, and then through the
 * `CheckSound` overload for that type. A `std::runtime_error` on the way comes out as a
 * `LevelError` that names the path. The checks stop at the first broken rule and change nothing in
 * the record.
 */
#include "game/board/level_file.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/device/host.h"
#include "game/board/rules/board.h"
#include "game/board/rules/tray.h"

namespace hexpour {
namespace {

// Far beyond what play can reach, yet small enough that nothing overflows or takes long to build.
constexpr size_t kMostSlots = 200;
constexpr size_t kMostRuns = 50;
constexpr int kMostTilesInStack = 200;
constexpr int kMostLockLayers = 50;
constexpr float kFarthestSlot = 100;

void Require(bool holds, const char* fault) {
  if (!holds) throw JsonError(fault);
}

bool IsCount(int value) { return value >= 0 && value <= kMostCounted; }

void CheckSlot(const HexaData& slot) {
  const auto is_run = [](HexaDataElement run) { return run.Value > 0 && run.Value <= kMostTilesInStack; };
  // The number of runs and the size of each are tested before the total, so the total is at most
  // 50 * 200 = 10,000 by the time it is counted and cannot overflow.
  Require(slot.Datas.size() <= kMostRuns && std::ranges::all_of(slot.Datas, is_run) &&
              slot.GetCountHexa() <= kMostTilesInStack,
          "a stack has a run of impossible size");
  const bool layered = slot.Type == HexaTypeUnlock::LockIce || slot.Type == HexaTypeUnlock::LockWood;
  // An unlocked slot may carry any `ValueLock`, since it is not tested there.
  Require(slot.Type == HexaTypeUnlock::Unlock || slot.ValueLock >= 0, "a lock has a negative value");
  Require(!layered || slot.ValueLock <= kMostLockLayers, "a lock has too many layers");
  Require(std::abs(slot.PositionX) <= kFarthestSlot && std::abs(slot.PositionZ) <= kFarthestSlot,
          "a slot lies far off the board");
  for (Side side : kSides) {
    // A slot without an ID is exempt: an empty neighbour field would otherwise match it.
    Require(slot.ID.empty() || slot.*NeighbourField(side) != slot.ID, "a slot is its own neighbour");
  }
}

void CheckSlots(const SlotList& slots) {
  Require(!slots.empty() && slots.size() <= kMostSlots, "the board has no slots or too many");
  for (const auto& slot : slots) {
    // This has to come before `CheckSlot`, which takes the slot by reference.
    Require(slot != nullptr, "a slot is null");
    CheckSlot(*slot);
  }
}

void CheckTray(const std::vector<HexaColor>& colors, const std::vector<int>& rates) {
  Require(!colors.empty(), "the tray has no colours");
  Require(!rates.empty() && std::ranges::all_of(rates, IsCount), "the tray's rates are missing or negative");
}

void CheckGoal(const LevelRequirmentData& goal) {
  // The running counters go below zero when locks open after a revive.
  const auto is_counter = [](int value) { return value >= -kMostCounted && value <= kMostCounted; };
  Require(IsCount(goal.HexaStackRequirment) && IsCount(goal.HexaWoodRequirment) &&
              IsCount(goal.HexaIceRequirment) && is_counter(goal.CurrentHexaWoodRequirment) &&
              is_counter(goal.CurrentHexaIceRequirment),
          "a goal counter is out of range");
}

template <class T>
T ReadSound(const FileStore& assets, std::string_view path) {
  try {
    T record = FromJson<T>(Json::Parse(assets.Read(path)));
    CheckSound(record);
    return record;
  } catch (const std::runtime_error& error) {
    throw LevelError(fmt::format("Cannot load {}: {}", path, error.what()));
  }
}

}  // namespace

std::string LevelPath(int index) {
  // The second remainder brings negative indexes into range: 500 gives level 1 again, and -1 gives
  // -1 + 500 = 499 and so level 500.
  const int number = (index % kLevelCount + kLevelCount) % kLevelCount + 1;
  // Index 7 gives "Levels/1/Level8.json" and index 8 gives "Levels/Level9.json".
  return fmt::format("Levels/{}Level{}.json", number <= kHandMadeLevelCount ? "1/" : "", number);
}

LevelData ReadLevel(const FileStore& assets, int index) {
  auto level = ReadSound<LevelData>(assets, LevelPath(index));
  // `LevelRequirment` decides the tile goal, whatever the file's `RequirmentData` says. It has
  // passed `IsCount` by now.
  level.RequirmentData.HexaStackRequirment = level.LevelRequirment;
  return level;
}

LevelClassicModel ReadClassicTemplate(const FileStore& assets) {
  return ReadSound<LevelClassicModel>(assets, kClassicTemplatePath);
}

void CheckSound(const LevelData& level) {
  Require(level.Level != 0, "the level has no number");
  Require(IsCount(level.LevelRequirment), "the goal is out of range");
  CheckGoal(level.RequirmentData);
  CheckGoal(level.SaveRequirmentSession);
  CheckSlots(level.HexaBlocks);
  CheckTray(level.Colors, level.RateMaxs);
  // `ShowTutorial` uses `kTutorialSlot` as an index into the board, so the count must be greater
  // than it, not equal.
  Require(level.Level != 1 || (std::ssize(level.HexaBlocks) > kTutorialSlot && level.Colors.size() >= 2),
          "the first level has too few slots or colours for the tutorial");
}

void CheckSound(const LevelClassicModel& model) {
  CheckBoardAndScores(model);
  Require(!model.Datas.empty(), "the endless mode has no stages");
  for (const LevelClassicData& stage : model.Datas) CheckTray(stage.Colors, stage.Rates);
}

void CheckBoardAndScores(const LevelClassicModel& model) {
  CheckSlots(model.HexaBlocks);
  Require(IsCount(model.CurrentScore) && IsCount(model.HighScore), "a score is out of range");
}

}  // namespace hexpour
