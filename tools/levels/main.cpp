/*
 * Writes the game's level files and judges them, from the command line. Generate makes the levels
 * and the endless template and saves them as JSON. Check reads the files back, has a sample of the
 * levels played, draws the pictures asked for, and prints figures and faults. The generate command
 * runs both in turn, so the check sees what really reached the disk. Failures in reading and
 * writing travel as exceptions up to main, which prints them.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "game/board/level_file.h"
#include "tools/levels/generator.h"
#include "tools/levels/hand_made.h"
#include "tools/levels/pictures.h"
#include "tools/levels/shapes.h"

namespace hexpour {
namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path assets = "assets";
  // hardware_concurrency may give 0 when the count is unknown. With no workers InParallel would
  // return with nothing done, hence at least one.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  // With 10, levels 1, 11, 21 and so on are played. The files of all levels are read and checked
  // whatever the value.
  int every = 1;
  // An empty path, here or in `sheet`, means that the picture is not drawn.
  fs::path chart;
  fs::path sheet;
};

void WriteFile(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The flush belongs to the test: a full disk may show only when the buffer is written out, and
  // the stream's destructor would keep that error to itself.
  if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// The try block spans the whole function, so a JsonError from opening, parsing or checking comes
// out with the path in front. `path` is a parameter and still in scope in the handler. Other
// exceptions pass unchanged.
template <class T>
T ReadRecord(const fs::path& path) try {
  std::ifstream file(path);
  if (!file) throw JsonError("cannot be opened");
  T record = FromJson<T>(Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})));
  CheckSound(record);
  return record;
} catch (const JsonError& error) {
  throw std::runtime_error(path.string() + ": " + error.what());
}

// Runs `work` for each index below `count`, and passes on what it throws.
void InParallel(int count, unsigned threads, const std::function<void(int)>& work) {
  // Workers draw indices from this one counter, so a slow level holds up one thread and not a
  // fixed share of the work. With 3 threads and a count of 5, the indices 0 to 4 go out once each,
  // and the counter ends at 8, since each worker draws one too many before it stops.
  std::atomic<int> next = 0;
  std::vector<std::future<void>> workers(threads);
  for (auto& worker : workers) {
    // Without launch::async the library may put the work off until get() and run it all on the
    // calling thread.
    worker = std::async(std::launch::async, [&] {
      for (int index; (index = next++) < count;) work(index);
    });
  }
  // The first get() that throws ends the loop. The futures left over still wait for their threads
  // when `workers` is destroyed, which happens before `next` goes, as it was declared earlier.
  for (auto& worker : workers) worker.get();
}

void Generate(const Options& options) {
  const std::vector<Shape> shapes = TidyShapes();
  // Paths count from 0 and levels from 1: index 0 holds level 1. The threads share `shapes` but
  // only read it.
  InParallel(kLevelCount, options.threads, [&](int index) {
    WriteFile(options.assets / LevelPath(index), ToJson(MakeLevel(index + 1, shapes)).Dump() + '\n');
  });
  WriteFile(options.assets / kClassicTemplatePath, ToJson(EndlessTemplate()).Dump() + '\n');
}

void PrintSummary(const std::vector<LevelData>& levels, const Survey& survey, const EndlessFigures& endless) {
  std::vector<Figures> figures;
  for (const auto& [number, level] : survey) figures.push_back(level.reference);
  // The lowest win rate comes first, so that is the hardest level. minmax needs at least one
  // element, which Check provides by always picking level 1.
  const auto [hardest, easiest] = std::ranges::minmax(figures, {}, &Figures::win_percent);
  const auto [shortest, longest] = std::ranges::minmax(figures, {}, &Figures::placements);
  fmt::print("{} levels on {} shapes, {} of them played\n", levels.size(), CountShapes(levels),
             survey.size());
  fmt::print("The reference player wins {}% to {}% of games, in {} to {} placements\n", hardest.win_percent,
             easiest.win_percent, shortest.placements, longest.placements);
  fmt::print("Past the opening levels, placing at random wins {:.1f}%\n", MeanRandomWinPercent(survey));
  fmt::print("Endless: median score {}, best {}\n", endless.median_score, endless.best_score);
}

bool Check(const Options& options) {
  std::vector<LevelData> levels;
  Survey survey;
  for (int index = 0; index < kLevelCount; ++index) {
    levels.push_back(ReadRecord<LevelData>(options.assets / LevelPath(index)));
    // The empty entry marks a level to be played. Entries are all made before the threads start,
    // because adding to the map from several threads would be a race; the workers then only look
    // entries up and fill in their own.
    if (index % options.every == 0) survey[index + 1] = {};
  }
  InParallel(kLevelCount, options.threads, [&](int index) {
    if (survey.contains(index + 1)) survey.at(index + 1) = SurveyLevel(levels[index]);
  });
  const auto endless = ReadRecord<LevelClassicModel>(options.assets / kClassicTemplatePath);
  const EndlessFigures endless_figures = SurveyEndless(endless);

  // Pictures and summary come before the faults are gathered, so they are there to look at when
  // the check fails.
  if (!options.chart.empty()) WriteFile(options.chart, DrawChart(survey));
  if (!options.sheet.empty()) WriteFile(options.sheet, DrawContactSheet(levels));
  PrintSummary(levels, survey, endless_figures);
  bool passed = true;
  for (const Faults& faults :
       {FaultsOfCourse(levels), FaultsOfDifficulty(survey), FaultsOfEndless(endless, endless_figures)}) {
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    // Keeps an earlier failure while the later lists are still printed.
    passed &= faults.empty();
  }
  return passed;
}

}  // namespace
}  // namespace hexpour

int main(int argc, char** argv) try {
  hexpour::Options options;
  CLI::App app("Makes and checks Hexpour's levels.");
  // fallthrough lets the shared options follow the subcommand, as in `check --every 10`.
  // Subcommands inherit the setting when they are added, so it must be set before them.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--assets", options.assets, "The folder that holds Levels/")->capture_default_str();
  app.add_option("--threads", options.threads, "How many levels to work on at once")
      ->check(CLI::PositiveNumber);
  app.add_option("--every", options.every, "Play only every Nth level")->check(CLI::PositiveNumber);
  app.add_option("--chart", options.chart, "Draw win rate and length by level into this SVG file");
  app.add_option("--sheet", options.sheet, "Draw every board into this SVG file");
  const CLI::App* generate = app.add_subcommand("generate", "Write all the level files, then check them");
  app.add_subcommand("check", "Check that the level files are sound, varied and fair");
  // On bad arguments or a call for help this macro returns from main by itself.
  CLI11_PARSE(app, argc, argv);

  if (generate->parsed()) hexpour::Generate(options);
  return hexpour::Check(options) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
