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

// A frame of every screen on the way is drawn, so that its pictures are loaded. The draw calls of home and of
// the next level are set beside those of a game started afresh at that level.
void MemoryOverLevels(benchmark::State& state) {
  constexpr int kFirstLevel = 4, kReportEvery = 25;
  const Vec2 size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
  const auto calls = [&](Sitting& sitting, const std::string& when) {
    state.counters["calls_home_" + when] = sitting.Draw();
    sitting.EnterLevel();
    sitting.Wait(2);
    state.counters["calls_level_" + when] = sitting.Draw();
  };
  ForgetPeakMemory();
  auto sitting = std::make_unique<Sitting>();
  sitting->options.size = size;
  sitting->player.RemoveAds = true;
  sitting->onTheWay = [&] { sitting->Draw(); };
  sitting->OpenHomeAt(kFirstLevel);
  int levels = 0;
  for ([[maybe_unused]] auto _ : state) {
    sitting->EnterLevel();
    sitting->PlayLevel();
    sitting->ReturnHome();
    if (++levels % kReportEvery == 0)
      state.counters[fmt::format("MB_at_{:03}", levels)] = Megabytes(getpid());
  }
  calls(*sitting, "after");
  state.counters["MB_peak"] = PeakMegabytes(getpid());
  sitting.reset();

  Sitting fresh;
  fresh.options.size = size;
  fresh.player.RemoveAds = true;
  fresh.OpenHomeAt(kFirstLevel + levels);
  calls(fresh, "fresh");
}
BENCHMARK(MemoryOverLevels)->Args({540, 960})->Args({1080, 1920})->Args({1440, 2560})->Iterations(100);

}  // namespace
}  // namespace hexpour
