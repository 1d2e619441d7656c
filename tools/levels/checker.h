#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/levels/trial.h"

// What the shipped levels must be, beyond safe to load. Each check gives its faults in words.
namespace hexpour {

// The mean length of a win, past the first ten levels.
inline constexpr int kFewestPlacements = 25;
inline constexpr int kMostPlacements = 90;

using Faults = std::vector<std::string>;

struct LevelFigures {
  Figures reference;
  Figures random;
};

// By level number.
using Survey = std::map<int, LevelFigures>;

// Both play other games than those by which the generator chose.
LevelFigures SurveyLevel(const LevelData& level);
EndlessFigures SurveyEndless(const LevelClassicModel& model);

Faults FaultsOfBoard(const SlotList& slots);
Faults FaultsOfLevel(const LevelData& level);
// Variety, and the order in which things come in.
Faults FaultsOfCourse(const std::vector<LevelData>& levels);
Faults FaultsOfDifficulty(const Survey& survey);
Faults FaultsOfEndless(const LevelClassicModel& model, const EndlessFigures& figures);

int CountShapes(const std::vector<LevelData>& levels);
// From kFirstPuzzleLevel on.
double MeanRandomWinPercent(const Survey& survey);

}  // namespace hexpour
