// The whole game in the hands of a monkey, from several stages of progress.
#include "game/board/level_file.h"
#include "tests/support/monkey_journey.h"

namespace hexpour {
namespace {

// A new player, then the eve of one feature after another, and the last level before they all come again.
constexpr int kStages[] = {1, 3, 5, 9, 14, 19, 37, kLevelCount};
constexpr int kRounds = 4, kActionsPerRound = 500;

class Monkey : public MonkeyJourney {
 protected:
  void Begin() { BeginAt(kStages[GetParam() % std::size(kStages)]); }
};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetBackIntoALevel) {
  Begin();
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    Romp(kActionsPerRound);
    FindWayIntoLevel();
  }
}

using TwinMonkeys = Monkey;

TEST_P(TwinMonkeys, LeaveTheSameSavedFiles) {
  const auto play = [this] {
    Begin();
    FindWayIntoLevel();
    Romp(kActionsPerRound);
    FindWayIntoLevel();
    RewriteBuildings();
    game->Quit();
    return Saves();
  };
  const Contents first = play();
  Contents second = play();
  EXPECT_EQ(first.size(), std::size(kSavedFiles) + 1);
  for (const auto& [path, bytes] : first) EXPECT_EQ(second[path], bytes) << path;
}

INSTANTIATE_TEST_SUITE_P(, Monkey, Seeds(std::size(kStages)), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, TwinMonkeys, Seeds(2), testing::PrintToStringParamName());

}  // namespace
}  // namespace hexpour
