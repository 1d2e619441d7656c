#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/run.h"
#include "engine/scene/scene.h"

namespace hexpour {

class MemoryStore : public FileStore {
 public:
  std::string Root() const override { return "memory"; }
  bool Exists(std::string_view path) const override;
  std::string Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view bytes) override;
  void Rename(std::string_view from, std::string_view to) override;

  std::map<std::string, std::string, std::less<>> contents;
  // Where to read what is not in memory.
  std::string folderBehind;
  bool full = false;
};

class FakeDevice : public HostDevice {
 public:
  UtcTime UtcNow() override;
  uint64_t NewSeed() override { return ++seed; }
  int MemoryMegabytes() override { return memory; }
  bool IsNetworkReachable() override { return reachable; }
  void PlaySound(std::string_view clip) override { sounds.emplace_back(clip); }
  void Vibrate(Impact impact) override { impacts.push_back(impact); }
  void OpenUrl(std::string_view url) override { urls.emplace_back(url); }
  void Log(LogLevel, std::string_view line) override { log.emplace_back(line); }

  // The calendar when the run began; it moves on with real time.
  UtcTime launchTime = std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);
  uint64_t seed = 0;
  int memory = 4096;
  bool reachable = true;
  std::vector<std::string> sounds, urls, log;
  std::vector<Impact> impacts;
};

// An empty run on a 540 x 960 screen, with its files in memory and the game's real assets.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  // Quits, and begins another empty run on the same files.
  void Relaunch();
  void Frames(int count = 1);
  void Wait(double seconds);

  // Each takes a frame for each event. Points are screen points.
  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp();
  void Click(const Node& node);

  FakeDevice device;
  MemoryStore files, assets;
  std::unique_ptr<hexpour::Run> run;
};

}  // namespace hexpour
