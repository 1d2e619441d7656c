#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace hexpour {

inline constexpr int kOpponents = 23;
// What the first three opponents hold, and so what the player needs to take their places.
inline constexpr std::array kPodiumCups{60, 55, 50};
inline constexpr int kPodiumPlaces = kPodiumCups.size();
// Off the podium, this many of the listed opponents stand just above the player.
inline constexpr int kOpponentsAbove = 3;

HEXPOUR_ENUM(RankedType, BRONZE, SILVER, GOLD, DIAMOND, MASTER, CHALLENGER);

// A line of the table.
struct RankedData {
  int STT = 0;  // the place, from 1
  std::string Name;
  int IndexAvatar = 0;
  int CountCup = 0;

  HEXPOUR_RECORD(STT, Name, IndexAvatar, CountCup);
};

// The league: simulated opponents, arranged around the player's cups.
struct RankedModel {
  std::vector<RankedData> Datas;
  RankedType CurrentRanked = RankedType::BRONZE;
  // The player's cups and place.
  int CountCup = 0;
  int STT = 0;

  HEXPOUR_RECORD(Datas, CurrentRanked, CountCup, STT);

  static RankedModel NewLeague();

  void ResetRank();
  // Draws the opponents' names and avatars.
  void UpdateInfoRanked();
  // Deals out places and cups.
  void UpdateDataByCountCup();
  // One more cup, which may lead to the next league.
  void UpdateCup();

  bool IsOnPodium() const { return CountCup >= kPodiumCups.back(); }
  // The first three as they are shown, with the player's own line among them if it has earned that.
  std::array<RankedData, kPodiumPlaces> Podium(const RankedData& player) const;
};

// Brings avatars, names and cups into range, and throws JsonError for a table of the wrong size.
void CheckSound(RankedModel& league);

}  // namespace hexpour
