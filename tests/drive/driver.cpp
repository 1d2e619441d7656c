/*
 * Advances the game by a sixtieth of a second at a time and feeds it a player's input. Wait, the
 * pointer methods, Type and Press all go through Frame, which passes time on the device before it
 * runs the game. Away is different: it moves the clocks on without running a frame. Picture and
 * Draw render the present state through one offscreen view that they share.
 */
#include "tests/drive/driver.h"

#include "app/settings.h"
#include "engine/time/clock.h"
#include "platform/services/download.h"

namespace hexpour {

// The application is handed the device and both stores, which are declared before it so that they
// are built first and destroyed last.
Driver::Driver(const DriverOptions& options)
    : assets_(options.assetsDir.empty() ? OpenAssets() : DiskStore(options.assetsDir)),
      files_(options.dataDir),
      device_(options.seed, options.now, options.verbose),
      application_({device_, files_, assets_},
                   {.display = {.size = options.size, .refreshRate = kFrameRate},
                    .settings = LoadSettings(assets_, options.settingsFile),
                    .scene = options.scene,
                    .debug = options.debug,
                    .observer = std::bind_front(&SimulatedDevice::Note, &device_)}) {}

void Driver::Frame() {
  constexpr double kSeconds = 1.0 / kFrameRate;
  // Downloads are awaited first, so that the frame in which one arrives does not hang on its real
  // speed.
  Download::AwaitAll();
  device_.Pass(kSeconds);
  run_.Frame(kSeconds);
}

void Driver::Wait(double seconds) {
  // Rounded to whole frames: 0.5 seconds runs 30, and 0.005 seconds runs none.
  for (auto frames = std::llround(seconds * kFrameRate); frames > 0; --frames) Frame();
}

void Driver::Down(Vec2 point) {
  Input().FeedPointerDown(pointer_ = Screen().FromWindow(point));
  Frame();
}

void Driver::Move(Vec2 point) {
  Input().FeedPointerMove(pointer_ = Screen().FromWindow(point));
  Frame();
}

void Driver::Up() {
  // A release has no point of its own and happens where the last Down or Move left the pointer.
  Input().FeedPointerUp(pointer_);
  Frame();
}

std::optional<ShownWidget> Driver::Find(std::string_view name) const {
  std::optional<ShownWidget> found;
  for (const ShownWidget& widget : Widgets()) {
    // A pressable match is kept once found. Until then each later match replaces the earlier one,
    // so the last wins if none is pressable.
    if (widget.name == name && !(found && found->pressable)) found = widget;
  }
  return found;
}

void Driver::Tap(std::string_view name) {
  const auto widget = Find(name);
  if (!widget) throw DriveError(fmt::format("{} is not shown", name));
  if (!widget->pressable) throw DriveError(fmt::format("a press would not reach {}", name));
  Down({widget->x, widget->y});
  Up();
}

void Driver::Type(std::string_view text) {
  Input().FeedText(text);
  Frame();
}

void Driver::Press(Key key) {
  Input().FeedKey(key, true);
  Frame();
  // No frame follows the release, so the game steps on with it only at the next command that runs
  // one.
  Input().FeedKey(key, false);
}

void Driver::Away(double seconds) {
  run_.SetFocus(false);
  run_.SetPaused(true);
  // Both clocks are moved while the game is paused, so it finds the whole absence behind it when
  // it resumes.
  device_.Pass(seconds);
  Time().PassRealTime(seconds);
  run_.SetPaused(false);
  run_.SetFocus(true);
}

void Driver::Quit() {
  if (!HasQuit()) run_.Quit();
}

OffscreenView& Driver::View() {
  if (!view_) view_ = std::make_unique<OffscreenView>(Screen().GetDisplay().size);
  return *view_;
}

Bitmap Driver::Picture() {
  View().Draw(run_.Draw());
  return View().Picture();
}

DrawCost Driver::Draw(int times) {
  using Steady = std::chrono::steady_clock;
  // Not timed: the first draw uploads pictures and compiles shaders.
  const int drawCalls = View().Draw(run_.Draw());
  const auto start = Steady::now();
  // The total is divided by times, which has to be at least one.
  for (int i = 0; i < times; ++i) View().Draw(run_.Draw());
  return {std::chrono::duration<double, std::milli>(Steady::now() - start).count() / times, drawCalls};
}

}  // namespace hexpour
