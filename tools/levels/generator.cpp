#include "tools/levels/generator.h"

#include "game/board/level_file.h"
#include "tools/levels/checker.h"
#include "tools/levels/draft.h"
#include "tools/levels/hand_made.h"

namespace hexpour {
namespace {

constexpr uint64_t kSeed = 0x6865'7870'0000;
constexpr int kMostDrafts = 5000;
// Levels take turns among this many sets of shapes, so that none comes back soon.
constexpr int kShapeSets = 4;

// Most drafts are far off, and a few games tell. The last round is the measure.
constexpr struct {
  int games;
  int tolerance;
} kRounds[] = {{16, 19}, {60, 8}, {240, 4}};

// Well inside what the checker allows, since it plays other games.
constexpr int kShortestWin = kFewestPlacements + 3;
constexpr int kLongestWin = kMostPlacements - 8;
// Ice and wood must not keep a level going long after its tiles are in.
constexpr int kTilesPerPlacement = 4;
constexpr int kSparePlacements = 5;
constexpr int kRandomGames = 60;
constexpr int kMostRandomWinPercent = 20;

Shape ChooseShape(int number, const std::vector<Shape>& shapes, Random& random) {
  const int place = random.Range(0, static_cast<int>(shapes.size()) / kShapeSets);
  Shape shape = shapes[place * kShapeSets + number % kShapeSets];
  if (random.Range(0, 2)) {
    for (Cell& cell : shape) cell = {-cell.column, -cell.row};
    std::ranges::reverse(shape);
  }
  return shape;
}

bool PlaysAsPlanned(const LevelData& level, const Plan& plan, Random& random) {
  Figures figures;
  for (const auto& [games, tolerance] : kRounds) {
    figures = PlayLevel(level, Skill::Reference, games, random);
    const int allowed = plan.win_percent == 100 ? 0 : tolerance;
    if (std::abs(figures.win_percent - plan.win_percent) > allowed) return false;
  }
  const int longest = std::min(kLongestWin, plan.tiles / kTilesPerPlacement + kSparePlacements);
  if (figures.placements < kShortestWin || figures.placements > longest) return false;
  return level.Level < kFirstPuzzleLevel ||
         PlayLevel(level, Skill::Random, kRandomGames, random).win_percent <= kMostRandomWinPercent;
}

}  // namespace

LevelData MakeLevel(int number, const std::vector<Shape>& shapes) {
  if (number <= kHandMadeLevelCount) return HandMadeLevel(number);
  Random random(kSeed + number);
  const Plan plan = PlanLevel(number, random);
  for (int draft = 0; draft < kMostDrafts; ++draft) {
    const auto level = DraftLevel(number, plan, ChooseShape(number, shapes, random), random);
    if (level && FaultsOfLevel(*level).empty() && PlaysAsPlanned(*level, plan, random)) return *level;
  }
  throw std::runtime_error("no draft of level " + std::to_string(number) + " meets its plan");
}

}  // namespace hexpour
