/*
 * Stands in for the machine under the engine: files in memory, a clock driven by the run, and
 * input fed in by the test. Nothing moves unless a test asks for frames, and each pointer event
 * runs one so that the engine sees it. Files and device belong to the fixture and outlive a run,
 * which is how a relaunch finds its earlier saves.
 */
#include "tests/support/engine_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/input.h"
#include "engine/ui/pointer.h"

namespace hexpour {

bool MemoryStore::Exists(std::string_view path) const {
  // Folders have no entries of their own. "data" exists if the first key from "data/" on starts
  // with that, as "data/a.txt" does.
  const auto inside = contents.lower_bound(std::string(path) + "/");
  return contents.contains(path) ||
         (inside != contents.end() && inside->first.starts_with(std::string(path) + "/")) ||
         (!folderBehind.empty() && std::filesystem::exists(std::filesystem::path(folderBehind) / path));
}

std::string MemoryStore::Read(std::string_view path) const {
  // Memory comes first, so a written file hides the one of that name in the folder behind.
  if (const auto file = contents.find(path); file != contents.end()) return file->second;
  const std::ifstream file(std::filesystem::path(folderBehind) / path, std::ios::binary);
  if (folderBehind.empty() || !file) throw FileError(fmt::format("{}: no such file", path));
  return (std::ostringstream() << file.rdbuf()).str();
}

void MemoryStore::Write(std::string_view path, std::string_view bytes) {
  if (full) throw FileError("no space left");
  contents[std::string(path)] = bytes;
}

void MemoryStore::Rename(std::string_view from, std::string_view to) {
  // A missing source throws in Read before the target is touched. An existing target is replaced.
  contents[std::string(to)] = Read(from);
  contents.erase(std::string(from));
}

UtcTime FakeDevice::UtcNow() {
  return launchTime + std::chrono::milliseconds(std::llround(Time().RealNow() * 1000));
}

EngineTest::EngineTest() : run(std::make_unique<hexpour::Run>(Host{device, files, assets})) {
  assets.folderBehind = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void EngineTest::Relaunch() {
  run->Quit();
  // The time must be taken while the old run lives, as UtcNow reads its clock. As the new launch
  // time it keeps the calendar from jumping back.
  const UtcTime now = device.UtcNow();
  run.reset();
  device.launchTime = now;
  run = std::make_unique<hexpour::Run>(Host{device, files, assets});
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) run->Frame(1.0 / 60);
}

// Rounds to whole frames, so 0.9 seconds are 54 even if the product falls just short.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

void EngineTest::PointerDown(Vec2 point) {
  Input().FeedPointerDown(point);
  Frames();
}

void EngineTest::PointerMove(Vec2 point) {
  Input().FeedPointerMove(point);
  Frames();
}

void EngineTest::PointerUp() {
  Input().FeedPointerUp(Input().PointerPosition());
  Frames();
}

void EngineTest::Click(const Node& node) {
  PointerDown(ScreenRect(node).Centre());
  PointerUp();
}

}  // namespace hexpour
