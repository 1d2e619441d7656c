/*
 * Holds the rules of the weekly tasks: drawing them, counting progress, adding up stars and
 * deciding when the dialog opens by itself. Progress goes into CurrentValue at once, but stars
 * follow OldValue, so a finished task earns nothing until OldValue has caught up with its goal.
 */
#include "game/meta/achievements/archirment_data.h"

#include <algorithm>

#include "game/foundation/data_config.h"
#include "game/foundation/module.h"

namespace hexpour {
namespace {

// StarShow once the dialog has opened by itself for every chest.
constexpr int kNoMoreShows = 120;

}  // namespace

void ArchirmentSaveSession::CollectArchirment(TypeArchirment Type, int ValueCollect) {
  const auto task = std::ranges::find(ArchirmentDatas, Type, &ArchirmentData::Type);
  if (task == ArchirmentDatas.end()) return;
  // Adding without overflow and capping at the goal keeps CurrentValue at most CollectValue.
  task->CurrentValue = std::min(SaturatingAdd(task->CurrentValue, ValueCollect), task->CollectValue);
}

void ArchirmentSaveSession::GetStar() {
  CurrentStar = 0;
  for (const ArchirmentData& task : ArchirmentDatas) {
    if (task.IsShownDone()) CurrentStar += task.StarCollect;
  }
}

void ArchirmentSaveSession::SetNewArchirment(const std::vector<ArchirmentData>& datas) {
  *this = {.StartTime = Module::UtcNow(), .StarShow = kStarChests[0].stars};
  // Draws again on a repeated type, so this ends only if there are at least six types.
  while (ArchirmentDatas.size() < kTaskStars.size()) {
    const int type = Module::EasyRandom(EnumCount<TypeArchirment>());
    if (std::ranges::count(ArchirmentDatas, static_cast<TypeArchirment>(type), &ArchirmentData::Type))
      continue;
    // Templates lie in groups of three per type: type 2 with variant 1 is entry 7. A list that is
    // too short throws.
    ArchirmentData task = datas.at(type * kTaskVariants + Module::EasyRandom(kTaskVariants));
    task.OldValue = task.CurrentValue = 0;
    // Stars go by the order of drawing, 10 for the first and 30 for the sixth, which adds up to
    // 100.
    task.StarCollect = kTaskStars[ArchirmentDatas.size()];
    ArchirmentDatas.push_back(std::move(task));
  }
}

bool ArchirmentSaveSession::CheckCollect() {
  auto chest = std::ranges::find(kStarChests, StarShow, &StarChest::stars);
  if (chest == kStarChests.end() || CurrentStar < StarShow) return false;
  // Each yes moves on one chest: with 70 stars, calls starting from 30 answer yes, yes, and then
  // no at 100.
  StarShow = ++chest == kStarChests.end() ? kNoMoreShows : chest->stars;
  return true;
}

bool ArchirmentSaveSession::HasNews() const {
  return std::ranges::any_of(ArchirmentDatas, [](const ArchirmentData& task) {
    return task.OldValue < task.CurrentValue && task.CurrentValue >= task.CollectValue;
  });
}

bool& ArchirmentSaveSession::IsTaken(size_t chest) {
  // Throws for an index above 2.
  return *std::array{&CollectReward1, &CollectReward2, &CollectReward3}.at(chest);
}

void CheckSound(ArchirmentSaveSession& week) {
  if (week.ArchirmentDatas.size() != kTaskStars.size()) throw JsonError("a week has six tasks");
  for (ArchirmentData& task : week.ArchirmentDatas) {
    if (task.CollectValue <= 0) throw JsonError("a task has no goal");
    // CurrentValue is clamped first because it bounds OldValue.
    task.CurrentValue = std::clamp(task.CurrentValue, 0, task.CollectValue);
    task.OldValue = std::clamp(task.OldValue, 0, task.CurrentValue);
    task.StarCollect = std::clamp(task.StarCollect, 0, kWeekStars);
  }
}

TypeArchirment CounterOf(HexaColor color) {
  using enum TypeArchirment;
  constexpr TypeArchirment kByColor[] = {CollectBlockBlue,   CollectBlockGreen, CollectBlockRed,
                                         CollectBlockYellow, CollectBlockWhite, CollectBlockPurle,
                                         CollectBlockCyan,   CollectBlockBlack};
  // The table must follow the order of HexaColor; value 2 counts as CollectBlockRed.
  return kByColor[static_cast<int>(color)];
}

}  // namespace hexpour
