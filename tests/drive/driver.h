#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "app/application.h"
#include "engine/device/input.h"
#include "platform/desktop/disk_store.h"
#include "platform/desktop/offscreen_view.h"
#include "tests/drive/simulated_device.h"
#include "tests/drive/widgets.h"

namespace hexpour {

struct DriverOptions {
  std::string dataDir;
  std::string settingsFile;
  // Empty for the shipped assets.
  std::string assetsDir;
  uint64_t seed = 1;
  UtcTime now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);
  Vec2 size{540, 960};
  SceneChoice scene = SceneChoice::main;
  bool debug = false;
  bool verbose = false;
};

// A command that could not be carried out.
class DriveError : public std::runtime_error {
  using runtime_error::runtime_error;
};

struct DrawCost {
  double ms = 0;
  int draw_calls = 0;
  HEXPOUR_RECORD(ms, draw_calls);
};

// The whole game on simulated time and without a window, worked only as a player and a phone can. Points are
// pixels from the top left. A driver destroyed without Quit() is a game that was killed.
class Driver {
 public:
  static constexpr int kFrameRate = 60;

  explicit Driver(const DriverOptions& options);

  // Answers one line of the protocol that docs/driver.md describes. The rest throw DriveError.
  Json Execute(std::string_view line);

  void Wait(double seconds);
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Tap(std::string_view name);
  void Place(int piece, int slot);
  void Type(std::string_view text);
  void Press(Key key);

  void SetFocus(bool focused) { run_.SetFocus(focused); }
  void SetNetwork(bool reachable) { device_.SetNetwork(reachable); }
  void Away(double seconds);
  void Quit();
  bool HasQuit() const { return run_.IsEnding(); }

  Json State();
  std::string_view ScreenInFront() const;
  std::vector<ShownWidget> Widgets() const { return ShownWidgets(); }
  // Among several of one name, a pressable one goes first.
  std::optional<ShownWidget> Find(std::string_view name) const;
  // Those since the last call.
  std::vector<OutsideEvent> Events() { return device_.TakeEvents(); }
  // Every warning and error logged so far.
  const std::vector<std::string>& Complaints() const { return device_.Complaints(); }

  Bitmap Picture();
  void Shot(const std::string& path) { WritePng(Picture(), path); }
  DrawCost Draw(int times);

 private:
  void Frame();
  OffscreenView& View();

  DiskStore assets_;
  DataFolder files_;
  SimulatedDevice device_;
  Application application_;
  Run& run_ = application_.GetRun();
  std::unique_ptr<OffscreenView> view_;
  Vec2 pointer_{0};
};

}  // namespace hexpour
