/*
 * Simulates a league table in which the opponents are dealt out around the player's cup count.
 * UpdateCup adds a cup and then either deals the table again or moves on to the next league with a
 * fresh one. UpdateDataByCountCup derives every place and cup count from CountCup, which therefore
 * has to be right before the call. Podium only reads the result.
 */
#include "game/meta/league/ranked_model.h"

#include "engine/core/utf8.h"
#include "game/foundation/data_config.h"
#include "game/foundation/module.h"

namespace hexpour {
namespace {

// Off the podium the player starts about here, and each cup is worth some places.
constexpr int kStartingPlace = 885;
// With no cups the player stands at 885, give or take the luck; with 49, the most off the podium,
// at about 885 - 588 = 297.
constexpr int kPlacesPerCup = 12;
constexpr int kBestLuck = -10, kWorstLuck = 4;

// The opponents below the podium, in groups: how many cups each has more than a player off it, and on it.
struct Group {
  // One past the group's last index; each group starts where the one before it ended.
  int end;
  int leadOffPodium, leadOnPodium;
};
constexpr Group kGroups[] = {{kPodiumPlaces + kOpponentsAbove, 1, -1}, {10, 0, -2}, {kOpponents, -1, -3}};

// How many of the podium's opponents have more cups.
int LeadersAbove(int cups) {
  // Only a strictly higher count leads, so the player wins ties: 55 cups leave one leader and give
  // second place.
  return static_cast<int>(std::ranges::count_if(kPodiumCups, [cups](int held) { return held > cups; }));
}

}  // namespace

RankedModel RankedModel::NewLeague() {
  RankedModel league{.Datas = std::vector<RankedData>(kOpponents)};
  league.ResetRank();
  return league;
}

void RankedModel::ResetRank() {
  CountCup = 0;
  UpdateInfoRanked();
  UpdateDataByCountCup();
}

void RankedModel::UpdateInfoRanked() {
  Module::ShuffleName();
  for (size_t i = 0; i < Datas.size(); ++i) {
    Datas[i].Name = Module::Names().at(i);
    Datas[i].IndexAvatar = Module::EasyRandom(kAvatars);
  }
}

void RankedModel::UpdateDataByCountCup() {
  STT = IsOnPodium()
            ? LeadersAbove(CountCup) + 1
            : kStartingPlace - kPlacesPerCup * CountCup + Module::EasyRandom(kBestLuck, kWorstLuck + 1);
  int i = 0;
  for (; i < kPodiumPlaces; ++i) {
    Datas[i].STT = i + 1;
    Datas[i].CountCup = kPodiumCups[i];
  }
  for (const Group& group : kGroups) {
    for (; i < group.end; ++i) {
      // The places run on around the player's own.
      const int below = i - kGroups[0].end;
      // With the player at 400, indices 3 to 5 get 397 to 399 and index 6 gets 401, which leaves
      // 400 free.
      Datas[i].STT = IsOnPodium() ? i + 1 : STT + below + (below >= 0);
      Datas[i].CountCup = std::max(CountCup + (IsOnPodium() ? group.leadOnPodium : group.leadOffPodium), 0);
    }
  }
}

void RankedModel::UpdateCup() {
  // The 60th cup still counts in this league and the 61st opens the next. The last league has no
  // next one, so cups there just add up.
  if (++CountCup <= kPodiumCups.front() || CurrentRanked == RankedType::CHALLENGER) {
    return UpdateDataByCountCup();
  }
  CurrentRanked = static_cast<RankedType>(static_cast<int>(CurrentRanked) + 1);
  ResetRank();
}

std::array<RankedData, kPodiumPlaces> RankedModel::Podium(const RankedData& player) const {
  const int own = LeadersAbove(CountCup);
  std::array<RankedData, kPodiumPlaces> podium;
  for (int step = 0; step < kPodiumPlaces; ++step) {
    // Opponents from the player's step down move one step lower, and the last drops out. Off the
    // podium own is 3, which no step equals, so all three stay.
    podium[step] = step == own ? player : Datas[step - (step > own)];
    podium[step].STT = step + 1;
    podium[step].CountCup = step < own ? kPodiumCups[step] : CountCup - (step > own);
  }
  return podium;
}

void CheckSound(RankedModel& league) {
  if (league.Datas.size() != kOpponents) throw JsonError("the league has the wrong number of opponents");
  for (RankedData& opponent : league.Datas) {
    opponent.Name = AsOneLine(opponent.Name, kLongestName);
    opponent.IndexAvatar = std::clamp(opponent.IndexAvatar, 0, kAvatars - 1);
  }
  const auto isSound = [](const auto& line) { return line.STT > 0 && line.CountCup >= 0; };
  // A sound table is left alone, as dealing again would draw new luck and shift the player's
  // place.
  if (isSound(league) && std::ranges::all_of(league.Datas, isSound)) return;
  league.CountCup = std::max(league.CountCup, 0);
  league.UpdateDataByCountCup();
}

}  // namespace hexpour
