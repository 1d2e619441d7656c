// The real program, in a window on an X server.
#include <benchmark/benchmark.h>

#include <thread>

#include "platform/desktop/system.h"
#include "tests/bench/usage.h"
#include "tests/support/virtual_display.h"

namespace hexpour {
namespace {

using namespace std::chrono_literals;

Process Start(const VirtualDisplay& display, const TempFolder& data) {
  return Process({"env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DISPLAY=" + display.Name(),
                  ProgramFolder() / "hexpour", "--size", "540x960", "--data-dir", data.Path()});
}

void AwaitPicture(const VirtualDisplay& display, const Process& game) {
  if (!Eventually([&] { return display.ShowsPicture("Hexpour"); })) throw std::runtime_error(game.Errors());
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

  const double before = ProcessorSeconds(game.Id());
  for ([[maybe_unused]] auto _ : state) std::this_thread::sleep_for(1s);
  state.counters["percent_of_a_core"] =
      benchmark::Counter(100 * (ProcessorSeconds(game.Id()) - before), benchmark::Counter::kAvgIterations);
  state.counters["MB_peak"] = PeakMegabytes(game.Id());
}
BENCHMARK(MinimisedWindow)->Iterations(5);

}  // namespace
}  // namespace hexpour
