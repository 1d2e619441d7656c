#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "game/board/hexa_data.h"
#include "game/meta/achievements/type_archirment.h"
#include "game/meta/reward/reward.h"

namespace hexpour {

inline constexpr std::array kTaskStars{10, 10, 15, 15, 20, 30};
inline constexpr int kWeekStars = 100;
// The templates of one type.
inline constexpr int kTaskVariants = 3;

struct StarChest {
  int stars;
  Reward reward;
};
inline constexpr std::array<StarChest, 3> kStarChests{{
    {.stars = 30, .reward = {.coins = 30, .hammers = 2}},
    {.stars = 60, .reward = {.coins = 75, .hammers = 2, .refreshes = 2}},
    {.stars = 100, .reward = {.coins = 75, .hammers = 2, .gloves = 2, .refreshes = 2, .minutes = 60}},
}};

// A task of the week, or the template of one.
struct ArchirmentData {
  std::string ID;
  TypeArchirment Type = TypeArchirment::CollectBlock;
  std::string Description;
  int StarCollect = 0;
  int OldValue = 0;  // what the dialog last showed
  int CurrentValue = 0;
  int CollectValue = 0;  // the goal

  HEXPOUR_RECORD(ID, Type, Description, StarCollect, OldValue, CurrentValue, CollectValue);

  // Only then do its stars count.
  bool IsShownDone() const { return OldValue >= CollectValue; }
};

// The templates, in the order of their types.
struct ArchirmentModel {
  std::vector<ArchirmentData> Archirment;

  HEXPOUR_RECORD(Archirment);
};

// The week.
struct ArchirmentSaveSession {
  std::vector<ArchirmentData> ArchirmentDatas;
  std::string StartTime;
  int CurrentStar = 0;
  bool CollectReward1 = false, CollectReward2 = false, CollectReward3 = false;
  // The stars at which the dialog may next open by itself.
  int StarShow = 0;

  HEXPOUR_RECORD(ArchirmentDatas, StartTime, CurrentStar, CollectReward1, CollectReward2, CollectReward3,
                 StarShow);

  void CollectArchirment(TypeArchirment Type, int ValueCollect);
  // Recounts CurrentStar.
  void GetStar();
  void SetNewArchirment(const std::vector<ArchirmentData>& datas);
  // Whether the dialog may open by itself. A yes uses up one of the week's three.
  bool CheckCollect();

  // A task is complete, and the dialog has yet to show it.
  bool HasNews() const;
  // Of kStarChests.
  bool& IsTaken(size_t chest);
  bool CanTake(size_t chest) { return CurrentStar >= kStarChests[chest].stars && !IsTaken(chest); }
};

// Brings counts into range, and throws JsonError for a week that cannot be played.
void CheckSound(ArchirmentSaveSession& week);

TypeArchirment CounterOf(HexaColor color);

}  // namespace hexpour
