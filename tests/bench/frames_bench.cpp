// What a frame costs: one step of the game, and its picture drawn to the end.
#include <benchmark/benchmark.h>

#include "tests/bench/sitting.h"
#include "tests/bench/usage.h"

namespace hexpour {
namespace {

constexpr int kMeasuredFrames = 2 * Driver::kFrameRate;

const Sight kSights[] = {
    {"FullBoard", &Sitting::OpenFullBoard},
    {"SettingsOverFullBoard", &Sitting::OpenFullBoard, {"UIControl.btnSetting"}},
    {"Win", &Sitting::OpenWin},
    {"Home", &Sitting::OpenHome},
    {"Shop", &Sitting::OpenHome, {"MenuHome.btnShop"}},
    {"League", &Sitting::OpenHome, {"MenuHome.btnRanked"}},
    {"BattlePass", &Sitting::OpenHome, {"UIMainMenu.btnBattlePass", "Popup_BattlePass.btnCloseTut"}},
    {"WinStreak", &Sitting::OpenHome, {"UIMainMenu.btnWinStreak", "Popup_WinStreak.btnCloseTut"}},
    {"Achievements", &Sitting::OpenHome, {"UIMainMenu.btnArchirment"}},
    {"Daily", &Sitting::OpenHome, {"UIMainMenu.btnDaily"}},
    {"Spin", &Sitting::OpenHome, {"UIMainMenu.btnSpin"}},
    {"Piggy", &Sitting::OpenHome, {"UIMainMenu.btnPiggy"}},
    {"Profile", &Sitting::OpenHome, {"UIMainMenu.btnProfile"}},
};

void Frame(benchmark::State& state, const Sight& sight) {
  Sitting sitting;
  (sitting.*sight.start)();
  for (const std::string_view widget : sight.taps) sitting.Open(widget);

  // The first frame uploads pictures and compiles shaders.
  int drawCalls = sitting.Draw();
  for ([[maybe_unused]] auto _ : state) {
    sitting.Step();
    drawCalls = std::max(drawCalls, sitting.Draw());
  }
  state.counters["draw_calls"] = drawCalls;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Sight& sight : kSights) {
    benchmark::RegisterBenchmark(fmt::format("Frame/{}", sight.name).c_str(), Frame, sight)
        ->Iterations(2 * Driver::kFrameRate)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
  }
  return true;
}();

// The frame of a full board with the meshes smoothed as usual, and with their layer drawn plainly. The ratio
// is of processor time, which the renderer's threads share out.
void LevelFrame(benchmark::State& state) {
  const Vec2 size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
  const auto measure = [&](const std::string& smoothing) {
    setenv("HEXPOUR_SMOOTHING", smoothing.c_str(), 1);
    Sitting sitting;
    sitting.options.size = size;
    sitting.OpenFullBoard();
    sitting.Draw();
    const auto start = std::chrono::steady_clock::now();
    const double processor = ProcessorSeconds(getpid());
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
      sitting.Step();
      sitting.Draw();
    }
    unsetenv("HEXPOUR_SMOOTHING");
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return std::pair(spent.count() / kMeasuredFrames,
                     (ProcessorSeconds(getpid()) - processor) * 1000 / kMeasuredFrames);
  };
  // HEXPOUR_SMOOTHING chooses the way that is set beside none.
  const std::string wanted = std::getenv("HEXPOUR_SMOOTHING") ? std::getenv("HEXPOUR_SMOOTHING") : "";
  for ([[maybe_unused]] auto _ : state) {
    const auto [plain, plainProcessor] = measure("off");
    const auto [smoothed, smoothedProcessor] = measure(wanted);
    state.counters["ms_layer_on"] = smoothed;
    state.counters["ms_layer_off"] = plain;
    state.counters["ratio"] = smoothedProcessor / plainProcessor;
    state.counters["cpu_ms_layer_on"] = smoothedProcessor;
    state.counters["cpu_ms_layer_off"] = plainProcessor;
  }
}
BENCHMARK(LevelFrame)->Args({540, 960})->Args({1080, 1920})->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace hexpour
