/*
 * Checks a league of computer opponents whose cups and places are worked out again from the
 * player's own cups. A test sets the cup count, has the league update itself, and reads the
 * opponents, the podium or the player's place. Winning cups one by one then leads through the end
 * of a league into the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "game/foundation/data_config.h"
#include "game/foundation/module.h"
#include "game/meta/league/ranked_model.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

class LeagueTest : public EngineTest {
 protected:
  void Hold(int cups) {
    // Setting the count alone changes no opponent; the update that follows derives their cups and
    // places from it.
    league.CountCup = cups;
    league.UpdateDataByCountCup();
  }

  template <class T>
  std::vector<T> Column(T RankedData::*field) const {
    std::vector<T> column;
    for (const RankedData& opponent : league.Datas) column.push_back(opponent.*field);
    return column;
  }

  RankedModel league = RankedModel::NewLeague();
};

TEST_F(LeagueTest, ANewLeagueDrawsEveryNameAndStartsThePlayerFarDown) {
  std::set<int> places, avatars;
  // With this many draws, both ends of the 15 places from 875 to 889 are all but certain to turn
  // up if each is equally likely.
  for (int draw = 0; draw < 300; ++draw) {
    league.ResetRank();
    places.insert(league.STT);
    avatars.insert(league.Datas[0].IndexAvatar);
  }
  EXPECT_EQ(std::pair(*places.begin(), *places.rbegin()), std::pair(875, 889));
  EXPECT_EQ(std::pair(*avatars.begin(), *avatars.rbegin()), std::pair(0, kAvatars - 1));
  EXPECT_THAT(Column(&RankedData::Name), testing::UnorderedElementsAreArray(Module::Names()));
}

TEST_F(LeagueTest, TheOpponentsGatherAroundThePlayersCups) {
  // The first and last of each group.
  constexpr int kSamples[] = {0, 1, 2, 3, 5, 6, 9, 10, 22};
  // Below 50 cups the three groups after the podium hold one cup more than the player, the same,
  // and one less, but never below 0. From 50 on they hold one, two and three less.
  const std::pair<int, std::vector<int>> cases[] = {{0, {60, 55, 50, 1, 1, 0, 0, 0, 0}},
                                                    {49, {60, 55, 50, 50, 50, 49, 49, 48, 48}},
                                                    {50, {60, 55, 50, 49, 49, 48, 48, 47, 47}}};
  for (const auto& [cups, expected] : cases) {
    SCOPED_TRACE(cups);
    Hold(cups);
    std::vector<int> held;
    for (const int i : kSamples) {
      held.push_back(league.Datas[i].CountCup);
      // Below 50 cups the opponents stand on both sides of the player, whose own place is skipped.
      // If the player is at 295, index 3 is at 292, index 5 at 294 and index 6 at 296.
      EXPECT_EQ(league.Datas[i].STT, i < 3 || cups >= 50 ? i + 1 : league.STT + i - (i < 6 ? 6 : 5)) << i;
    }
    EXPECT_EQ(held, expected);
  }
}

TEST_F(LeagueTest, ThePlayerClimbsThePodium) {
  for (int i = 0; i < kPodiumPlaces; ++i) league.Datas[i].Name = std::string(1, 'a' + i);
  // The player wins a tie and pushes the others down: at 55 cups "me" takes second place and b
  // drops to 54, one cup less.
  const std::tuple<int, int, const char*> cases[] = {{49, 295, "a60 b55 c50 "}, {50, 3, "a60 b55 me50 "},
                                                     {54, 3, "a60 b55 me54 "},  {55, 2, "a60 me55 b54 "},
                                                     {59, 2, "a60 me59 b58 "},  {60, 1, "me60 a59 b59 "}};
  for (const auto& [cups, place, expected] : cases) {
    Hold(cups);
    std::string podium;
    for (const RankedData& step : league.Podium({.Name = "me"})) {
      podium += fmt::format("{}{} ", step.Name, step.CountCup);
    }
    EXPECT_EQ(podium, expected);
    // Below the podium the place is partly chance, so it is accepted within 8 of 295; on the
    // podium it must be exact.
    EXPECT_NEAR(league.STT, place, cups < 50 ? 8 : 0);
  }
}

TEST_F(LeagueTest, TheCupAfterSixtyLeadsToTheNextLeagueIfThereIsOne) {
  const auto standing = [&] { return fmt::format("{} {}", NameOf(league.CurrentRanked), league.CountCup); };
  const auto names = Column(&RankedData::Name);
  Hold(59);
  league.UpdateCup();
  // Reaching 60 does not yet end the league. The next cup does, with 0 cups and newly drawn names,
  // while the last league simply counts on to 61.
  EXPECT_EQ(standing(), "BRONZE 60");
  EXPECT_EQ(Column(&RankedData::Name), names);
  league.UpdateCup();
  EXPECT_EQ(standing(), "SILVER 0");
  EXPECT_NE(Column(&RankedData::Name), names);

  league.CurrentRanked = RankedType::CHALLENGER;
  Hold(60);
  league.UpdateCup();
  EXPECT_EQ(standing(), "CHALLENGER 61");
}

}  // namespace
}  // namespace hexpour
