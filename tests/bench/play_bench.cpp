// What playing costs in processor time and in memory.
#include <benchmark/benchmark.h>

#include "tests/bench/allocations.h"
#include "tests/bench/sitting.h"
#include "tests/bench/usage.h"

namespace hexpour {
namespace {

// From the first move of a level to its last. The reference player's thinking and the saving are counted in.
void LogicInPlay(benchmark::State& state) {
  Sitting sitting;
  sitting.player.RemoveAds = true;
  sitting.OpenHome();
  double played = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    sitting.EnterLevel();
    const double start = Time().RealNow();
    state.ResumeTiming();
    sitting.PlayLevel();
    state.PauseTiming();
    played += Time().RealNow() - start;
    sitting.ReturnHome();
    state.ResumeTiming();
  }
  state.counters["game_seconds"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(LogicInPlay)->Iterations(20);

void AllocationsAtRest(benchmark::State& state) {
  Sitting sitting;
  sitting.OpenFullBoard();
  bool ticked = false;
  Object listener;
  GameControl::Instance()->eventCountDown.Subscribe(listener, [&] { ticked = true; });

  sitting.Draw();
  int64_t betweenTicks = 0, atTicks = 0;
  for ([[maybe_unused]] auto _ : state) {
    const int64_t before = Allocations();
    sitting.Step();
    Run::Current().Draw();
    (std::exchange(ticked, false) ? atTicks : betweenTicks) += Allocations() - before;
  }
  state.counters["between_ticks"] = static_cast<double>(betweenTicks);
  state.counters["at_ticks"] = static_cast<double>(atTicks);
}
BENCHMARK(AllocationsAtRest)->Iterations(20 * Driver::kFrameRate);

// A frame of every screen on the way is drawn, so that its pictures are loaded. The draw calls of the first
// level and of home are set beside those after a hundred levels.
void MemoryOverLevels(benchmark::State& state) {
  constexpr int kFirstLevel = 4, kReportEvery = 25;
  ForgetPeakMemory();
  Sitting sitting;
  sitting.options.size = {static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
  sitting.player.RemoveAds = true;
  sitting.onTheWay = [&] { sitting.Draw(); };
  sitting.OpenHomeAt(kFirstLevel);
  state.counters["calls_home_fresh"] = sitting.Draw();
  int levels = 0;
  for ([[maybe_unused]] auto _ : state) {
    sitting.EnterLevel();
    if (levels == 0) state.counters["calls_level_fresh"] = sitting.Draw();
    sitting.PlayLevel();
    sitting.ReturnHome();
    if (++levels % kReportEvery == 0)
      state.counters[fmt::format("MB_at_{:03}", levels)] = Megabytes(getpid());
  }
  state.counters["calls_home_after"] = sitting.Draw();
  sitting.EnterLevel();
  state.counters["calls_level_after"] = sitting.Draw();
  state.counters["MB_peak"] = PeakMegabytes(getpid());
}
BENCHMARK(MemoryOverLevels)->Args({540, 960})->Args({1080, 1920})->Args({1440, 2560})->Iterations(100);

}  // namespace
}  // namespace hexpour
