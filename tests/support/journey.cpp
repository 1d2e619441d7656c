/*
 * Starts the game from options and settings that a test has filled in, and runs it frame by frame
 * until a condition holds. Relaunch goes through Launch, so settings changed between two runs
 * reach the next game. The waits for a widget or a screen share WaitUntil and its limit.
 */
#include "tests/support/journey.h"

namespace hexpour {

Driver& Journey::Launch() {
  DiskStore(folder_.Path()).Write("settings.json", settings.Dump());
  options.settingsFile = folder_ / "settings.json";
  return game.emplace(options);
}

Driver& Journey::Relaunch(int secondsLater) {
  game->Quit();
  options.now = Device().UtcNow() + std::chrono::seconds(secondsLater);
  return Launch();
}

void Journey::WaitUntil(const std::function<bool()>& done, double seconds) {
  for (int frame = 0; !done(); ++frame) {
    // Counts frames, not real time: the default of 30 seconds allows 30 * kFrameRate frames, and a
    // condition that already holds costs none.
    if (frame >= seconds * Driver::kFrameRate) throw DriveError(fmt::format("waited {} s in vain", seconds));
    game->Wait(1.0 / Driver::kFrameRate);
  }
}

void Journey::TapWhenReady(std::string_view name) {
  try {
    WaitUntil([&] { return CanPress(name); });
  } catch (const DriveError& error) {
    throw DriveError(fmt::format("{} for {}", error.what(), name));
  }
  game->Tap(name);
}

void Journey::AwaitScreen(std::string_view screen) {
  WaitUntil([&] { return game->ScreenInFront() == screen; });
}

std::string Journey::TextOf(std::string_view name) const {
  if (const auto widget = game->Find(name)) return widget->text;
  throw DriveError(fmt::format("{} is not shown", name));
}

}  // namespace hexpour
