#pragma once

#include <gmock/gmock.h>

#include "tests/support/board_journey.h"

namespace hexpour {

// The base of tests that work a level's interface and dialogs by pointer.
class LevelJourney : public BoardJourney {
 protected:
  // Resumes a level of that number on one column of slots, and waits until nothing moves.
  void Play(int number, std::initializer_list<std::string_view> slots, int goal = 1000);
  // Taps the widget once it can be pressed, and waits for the dialogs to come or go.
  void Press(std::string_view name);
  // Waits for a full-screen advertisement, and closes it at its end.
  void WatchAd();
  // Waits out the seconds in which no interstitial is shown.
  void AwaitInterstitials() { game->Wait(130); }

  std::vector<std::string> Dialogs();
  // The parameters of every analytics event of that name in this launch.
  std::vector<Json> Sent(std::string_view name);
  // One of them, as text.
  std::vector<std::string> Sent(std::string_view name, std::string_view parameter);
  static DataConfig& Record() { return GameConfig::Data(); }

 private:
  std::vector<OutsideEvent> events_;
};

}  // namespace hexpour
