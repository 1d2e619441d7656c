#pragma once

#include <map>

#include "tests/support/board_journey.h"

namespace hexpour {

// The seeds of a test of chance: the first `count`, or those that the environment names, as in
// HEXPOUR_SEEDS=100-599.
testing::internal::ParamGenerator<int> Seeds(int count);

// The base of tests that treat the whole game as a monkey would. The test's parameter seeds it and the game.
class MonkeyJourney : public BoardJourney, public testing::WithParamInterface<int> {
 protected:
  using Contents = std::map<std::string, std::string>;

  static constexpr std::string_view kSavedFiles[] = {
      kPlayerFile,
      kSessionFile,
      "data/Archirment/Archirment.txt",
      "data/BattlePass/BattlePass.txt",
      "data/Building/Building.txt",
      "data/LevelClassic/LevelClassic.txt",
      "data/Ranked/Ranked.txt",
  };
  static constexpr std::string_view kPreferencesFile = "preferences.json";

  // Forgets all that was saved or drawn by chance, and launches a game with this level number to play next.
  void BeginAt(int level);
  // Does so many things at random, and checks after each that the player owns nothing impossible.
  void Romp(int actions);
  // Each goes there from wherever the game is, as a sensible player would, or throws DriveError.
  void FindWayHome();
  void FindWayIntoLevel();

  // Play neither reads nor writes the buildings' file: this takes it through both.
  static void RewriteBuildings();
  // The saved files and the preferences, by path.
  Contents Saves() const;
  // Kills the game, and leaves only these in its data folder.
  void Restore(const Contents& files);

  // Where the game fetches its remote values from, once `settings` name it.
  std::string RemoteAddress() const { return "file://" + web.Root() + "/remote.json"; }

  bool OneIn(int times) { return random.Range(0, times) == 0; }
  auto AnyOf(const auto& choices) { return std::data(choices)[random.Range(0, std::ssize(choices))]; }
  template <class T>
  T AnyOf(std::initializer_list<T> choices) {
    return AnyOf(std::span(choices));
  }

  Random random{static_cast<uint64_t>(GetParam())};
  DiskStore web{saved.Root() + "/../web"};

 private:
  struct Habit {
    const char* name;
    int weight;
    void (MonkeyJourney::*act)();
  };
  static const Habit kHabits[];

  std::vector<const Habit*> DrawMood();
  void CheckBelongings();

  Vec2 AnyPoint();
  void TapControl();
  void TapAnywhere();
  void DragAnywhere();
  void PressAndHold();
  void PlaceAnywhere();
  void PlaceWell();
  void PressKey();
  void TypeText();
  void Hesitate();
  void Linger();
  void Look();
  void SwitchFocus();
  void SwitchNetwork();
  void StayAway();
  void StartAgain();

  bool TapFirstOf(std::initializer_list<std::string_view> fields);
  void FindWay(const std::function<bool()>& arrived, const Action& goOn);
  void LeaveBoard();
  bool PlacesAPiece();
};

}  // namespace hexpour
