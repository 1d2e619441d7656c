// A copy of the running game does nothing but save, until it is killed.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/device/preferences.h"
#include "game/foundation/game_manager.h"
#include "tests/support/monkey_journey.h"

namespace hexpour {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kKills = 200;

class KilledWhileSaving : public MonkeyJourney {
 protected:
  // The amount goes into the player's record and the preferences alike, so a save with another
  // amount changes both.
  static void Save(int coins) {
    GameConfig::Data().Coin = coins;
    Prefs().SetInt("coins", coins);
    GameManager::Instance()->SaveData();
    RewriteBuildings();
    Prefs().Save();
  }

  static void KillWhileSaving(int coins, Steady::duration after) {
    // The pipe tells the parent that the copy is running. The copy closes its writing end just
    // before it starts to save, and read returns 0 once no writing end is left open.
    int begun[2];
    ASSERT_EQ(pipe(begun), 0);
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
      alarm(60);  // in case nobody is left to kill it
      close(begun[1]);
      while (true) Save(coins);
    }
    // The parent has to close its own writing end first, or the read below would wait forever.
    close(begun[1]);
    char none;
    EXPECT_EQ(read(begun[0], &none, 1), 0);
    close(begun[0]);
    std::this_thread::sleep_for(after);
    kill(copy, SIGKILL);
    int status = 0;
    waitpid(copy, &status, 0);
    // Confirms that the copy died by this kill and not earlier by its alarm or a crash.
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }
};

TEST_P(KilledWhileSaving, EveryFileIsTheOldOneOrTheNewOne) {
  BeginAt(25);
  FindWayIntoLevel();
  const Steady::time_point start = Steady::now();
  Save(1'000'000);
  const Contents rich = Saves();
  Save(0);
  const Contents poor = Saves();
  const Steady::duration twoSaves = Steady::now() - start;
  ASSERT_EQ(rich.size(), std::size(kSavedFiles) + 1);

  int changes = 0;
  Contents before = poor;
  for (int kills = 0; kills < kKills; ++kills) {
    // The copy saves the amount the player's file does not hold, so that a finished save is
    // visible as a change.
    const bool wasRich = before.at(std::string(kPlayerFile)) == rich.at(std::string(kPlayerFile));
    // The delay is a random share, from nothing to the whole, of the time two saves took.
    KillWhileSaving(wasRich ? 0 : 1'000'000, twoSaves * random.Range(0, 1000) / 1000);
    Contents after = Saves();
    for (const auto& [path, bytes] : rich) {
      // Files are judged one by one: a kill may leave some old and others new, but none half
      // written.
      ASSERT_TRUE(after[path] == bytes || after[path] == poor.at(path)) << path << ": " << after[path];
    }
    changes += std::exchange(before, after) != after;
  }
  EXPECT_GT(changes, 0) << "no save got anywhere";

  Launch();
  AwaitScreen("level");
  EXPECT_EQ(GameConfig::Data().LevelNumber(), 25);
}

INSTANTIATE_TEST_SUITE_P(, KilledWhileSaving, Seeds(1), testing::PrintToStringParamName());

}  // namespace
}  // namespace hexpour
