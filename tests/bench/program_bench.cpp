// The real program, in a window on an X server.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/time/ambient.h"
#include "platform/desktop/system.h"
#include "tests/bench/sitting.h"
#include "tests/bench/usage.h"
#include "tests/support/virtual_display.h"

namespace hexpour {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kTitle = "Hexpour";

Process Start(const VirtualDisplay& display, const std::string& dataDir) {
  return Process({"env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DISPLAY=" + display.Name(),
                  ProgramFolder() / "hexpour", "--size", "540x960", "--data-dir", dataDir});
}
Process Start(const VirtualDisplay& display, const TempFolder& data) { return Start(display, data.Path()); }

void AwaitPicture(const VirtualDisplay& display, const Process& game) {
  if (!Eventually([&] { return display.ShowsPicture(kTitle); })) throw std::runtime_error(game.Errors());
}

// The share of a core that the program takes over the benchmark's iterations, of a second each.
void CountProcessor(benchmark::State& state, const Process& game) {
  const double before = ProcessorSeconds(game.Id());
  for ([[maybe_unused]] auto _ : state) std::this_thread::sleep_for(1s);
  state.counters["percent_of_a_core"] =
      benchmark::Counter(100 * (ProcessorSeconds(game.Id()) - before), benchmark::Counter::kAvgIterations);
}

void StartToFirstFrame(benchmark::State& state) {
  const VirtualDisplay display;
  for ([[maybe_unused]] auto _ : state) {
    const TempFolder data;
    const auto start = std::chrono::steady_clock::now();
    const Process game = Start(display, data);
    AwaitPicture(display, game);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(StartToFirstFrame)->Iterations(5)->UseManualTime();

void MinimisedWindow(benchmark::State& state) {
  const VirtualDisplay display;
  const TempFolder data;
  const Process game = Start(display, data);
  AwaitPicture(display, game);
  std::this_thread::sleep_for(8s);  // past the splash, into the first level
  Process({"env", "DISPLAY=" + display.Name(), "xdotool", "search", "--name", "Hexpour", "windowunmap"})
      .Wait();
  std::this_thread::sleep_for(1s);
  CountProcessor(state, game);
  state.counters["MB_peak"] = PeakMegabytes(game.Id());
}
BENCHMARK(MinimisedWindow)->Iterations(5);

// Screens on which the player does nothing, reached through the driver and then shown by the real program,
// which goes on from what the driver saved. The taps are made in the real window.
const Sight kStills[] = {
    {"Home", &Sitting::OpenHome},
    {"Level", &Sitting::OpenRoomyBoard},
    {"Dialog", &Sitting::OpenRoomyBoard, {"UIControl.btnSetting"}},
};

void AtRest(benchmark::State& state, const Sight& still) {
  std::vector<Vec2> taps;
  std::string dataDir;
  Sitting sitting;
  (sitting.*still.start)();
  for (const std::string_view widget : still.taps) taps.push_back(sitting.PointOf(widget));
  dataDir = sitting.Leave();

  const VirtualDisplay display({1000, 1000});  // room for the whole window
  const Process game = Start(display, dataDir);
  AwaitPicture(display, game);
  std::this_thread::sleep_for(8s);  // past the splash and the goal card
  // The back key closes what opens by itself at the start.
  for (int dialog = 0; dialog < 3; ++dialog) {
    display.Press(kTitle, "Escape");
    std::this_thread::sleep_for(1s);
  }
  for (const Vec2 point : taps) {
    display.Drag(kTitle, point, point);
    std::this_thread::sleep_for(2s);
  }
  // Until what only decorates the screen has come to rest.
  std::this_thread::sleep_for(
      std::chrono::duration<double>(AmbientClock::kRestAfter + AmbientClock::kSlowing));
  CountProcessor(state, game);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Sight& still : kStills) {
    benchmark::RegisterBenchmark(fmt::format("AtRest/{}", still.name).c_str(), AtRest, still)->Iterations(5);
  }
  return true;
}();

}  // namespace
}  // namespace hexpour
