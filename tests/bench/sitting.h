#pragma once

#include "tests/support/board_journey.h"

namespace hexpour {

// A game to be measured. It is played as a journey is, but outside any test.
class Sitting : public BoardJourney {
 public:
  // Far enough on for every feature to be open.
  static constexpr int kLateLevel = 60;

  // On the real calendar, so that the real program can go on from what was saved.
  Sitting() {
    options.now = std::chrono::time_point_cast<UtcTime::duration>(std::chrono::system_clock::now());
  }

  // Nineteen slots, nearly all with ten tiles, under the whole interface and the banner.
  void OpenFullBoard();
  // A few stacks, with room to spare.
  void OpenRoomyBoard();
  void OpenWin();
  void OpenHome() { OpenHomeAt(kLateLevel); }
  void OpenHomeAt(int level);
  // Taps the widget once it can be pressed, and waits for what it opens to come to rest.
  void Open(std::string_view widget);

  // A round from the home screen and back. The next one has the next level, however this one ends.
  void EnterLevel();
  using BoardJourney::PlayLevel;
  void ReturnHome();

  void Wait(double seconds) { game->Wait(seconds); }
  void Step() { Wait(1.0 / Driver::kFrameRate); }
  // Draws the present frame to its end, and returns the number of draw calls.
  int Draw();
  // The middle of a widget shown now, in pixels from the top left.
  Vec2 PointOf(std::string_view widget) const;
  // Quits as the player would, and returns the data folder, from which the real program can go on.
  std::string Leave();

  using BoardJourney::options;
  using BoardJourney::player;
  // Called on each screen that a round passes through.
  Action onTheWay;

 private:
  void TestBody() override {}
  void OpenBoard(std::string_view picture);

  std::optional<OffscreenView> view_;
  int nextLevel_ = 0;
};

// A screen to be measured: where a sitting starts, and what it taps on the way there.
struct Sight {
  const char* name;
  void (Sitting::*start)();
  std::vector<std::string_view> taps;
};

}  // namespace hexpour
