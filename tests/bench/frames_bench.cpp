// What a frame costs: one step of the game, and its picture drawn to the end.
#include <benchmark/benchmark.h>

#include "tests/bench/sitting.h"

namespace hexpour {
namespace {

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

}  // namespace
}  // namespace hexpour
