#pragma once

#include <gtest/gtest.h>

#include "tests/drive/driver.h"
#include "tests/support/temp_folder.h"

namespace hexpour {

// The base of tests that play the whole game. Set `options` and `settings` and write saved files through
// `saved`, then Launch() and play through `game`.
class Journey : public testing::Test {
 private:
  TempFolder folder_;

 protected:
  // Starts the game. One that is still running is killed first: it saves nothing more.
  Driver& Launch();
  // Quits in order, and starts again `secondsLater` on the calendar.
  Driver& Relaunch(int secondsLater = 0);

  // Runs frames until `done`, and throws DriveError if that takes longer than `seconds`.
  void WaitUntil(const std::function<bool()>& done, double seconds = 30);
  // Waits until the widget can be pressed, and taps it.
  void TapWhenReady(std::string_view name);

  // Waits until this is the screen in front, as State names it.
  void AwaitScreen(std::string_view screen);

  bool Shows(std::string_view name) const { return game->Find(name).has_value(); }
  bool CanPress(std::string_view name) const { return game->Find(name).value_or(ShownWidget()).pressable; }
  // Throws DriveError for a widget that is not shown.
  std::string TextOf(std::string_view name) const;

  DiskStore saved{folder_ / "data"};
  DriverOptions options{.dataDir = saved.Root()};
  Json settings = Json::Object();  // laid over the shipped ones
  std::optional<Driver> game;
};

}  // namespace hexpour
