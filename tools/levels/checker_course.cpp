/*
 * Judges the levels as a sequence, and their difficulty by the figures of simulated games. The
 * survey functions play the games, and the difficulty and endless checks only read the figures
 * they are given, so a survey has to come first. The check of the course plays nothing: it walks
 * the levels in order and carries along what earlier ones have shown, such as looks, locks and the
 * highest number of colours.
 */
#include <set>

#include <fmt/format.h>

#include "tools/levels/checker.h"
#include "tools/levels/course.h"
#include "tools/levels/grid.h"

namespace hexpour {
namespace {

constexpr uint64_t kSurveySeed = 0x6368'6563'6b00'0000;
constexpr int kSurveyGames = 200;

constexpr int kFewestShapes = 40;
constexpr size_t kMostFirstColors = 3;
// Goal, video, wood, coin and ice. Grass is not among them, since FaultsOfBoard refuses it.
constexpr size_t kKindsOfLock = 5;
constexpr int kLastGentleLevel = 10;
constexpr int kLeastGentleWinPercent = 95;
constexpr int kLeastWinPercent = 30;
constexpr int kMostRandomWinPercent = 20;
// The endless mode pays its first coins past this score.
constexpr int kFirstCoinMark = 600;

Shape OutlineOf(const LevelData& level) { return CanonicalForm(ShapeOf(level.HexaBlocks)); }

// Gives kinds, not a count of locks: three wood locks and an ice lock make two.
std::set<HexaTypeUnlock> LocksOf(const LevelData& level) {
  std::set<HexaTypeUnlock> locks;
  for (const auto& slot : level.HexaBlocks) locks.insert(slot->Type);
  locks.erase(HexaTypeUnlock::Unlock);
  return locks;
}

// What a player would know a level by: its slots, where its locks and stacks stand, and how many colours.
std::string LookOf(const LevelData& level) {
  // Lock values, the tiles in the stacks and which colours are dealt are left out, so levels that
  // differ only there count as alike. The goal is part of the look, so the same board with another
  // goal passes.
  std::string look = fmt::format("{} of {}", level.LevelRequirment, level.Colors.size());
  for (const auto& slot : level.HexaBlocks) {
    look += fmt::format(";{},{},{},{}", slot->PositionX, slot->PositionZ, NameOf(slot->Type),
                        slot->Datas.empty());
  }
  return look;
}

}  // namespace

LevelFigures SurveyLevel(const LevelData& level) {
  // The seed depends on the level's own number, so its figures stay the same whichever other
  // levels are surveyed.
  Random seeds(kSurveySeed + level.Level);
  return {PlayLevel(level, Skill::Reference, kSurveyGames, seeds),
          PlayLevel(level, Skill::Random, kSurveyGames, seeds)};
}

EndlessFigures SurveyEndless(const LevelClassicModel& model) {
  Random seeds(kSurveySeed);
  return PlayEndless(model, kSurveyGames, seeds);
}

// The levels must be in order from 1. Faults are reported under the place in the list, which stays
// right even when a level bears a wrong number.
Faults FaultsOfCourse(const std::vector<LevelData>& levels) {
  Faults faults;
  std::set<std::string> looks;
  std::set<HexaTypeUnlock> known_locks;
  Shape previous;
  // One below the limit, because the rule below lets each level add one colour: the first may then
  // have three.
  size_t most_colors = kMostFirstColors - 1;
  for (int number = 1; const LevelData& level : levels) {
    const auto fault = [&](const char* what) { faults.push_back(fmt::format("Level {}: {}", number, what)); };
    for (const std::string& what : FaultsOfLevel(level)) fault(what.c_str());
    if (level.Level != number) fault("it bears another number");
    if (!looks.insert(LookOf(level)).second) fault("it looks like an earlier level");
    // The exchange stores this outline for the next round and hands back the one before. Outlines
    // are canonical, so a turned or mirrored copy is caught too.
    if (OutlineOf(level) == std::exchange(previous, OutlineOf(level)))
      fault("it has the shape of the level before");
    // Measured against the highest count so far, not the level before: 6, 4, 6 is fine, but 5
    // followed by 7 is not.
    if (level.Colors.size() > most_colors + 1) fault("it adds more than one colour");
    most_colors = std::max(most_colors, level.Colors.size());
    if (number <= kLastTeachingLevel) {
      if (LocksOf(level).size() > 1) fault("it mixes locks too early");
      known_locks.merge(LocksOf(level));
    }
    ++number;
  }
  if (known_locks.size() < kKindsOfLock) faults.push_back("A kind of lock is never taught");
  if (std::cmp_less(most_colors, EnumCount<HexaColor>())) faults.push_back("No level has every colour");
  if (CountShapes(levels) < kFewestShapes) faults.push_back("There are too few shapes");
  return faults;
}

Faults FaultsOfDifficulty(const Survey& survey) {
  Faults faults;
  for (const auto& [number, figures] : survey) {
    const auto [win_percent, placements] = figures.reference;
    const bool gentle = number <= kLastGentleLevel;
    if (win_percent < (gentle ? kLeastGentleWinPercent : kLeastWinPercent)) {
      faults.push_back(fmt::format("Level {}: only {}% of games are won", number, win_percent));
    }
    // The first ten levels answer only for their win rate; length and the rest after a crest do
    // not apply to them.
    if (gentle) continue;
    if (placements < kFewestPlacements || placements > kMostPlacements) {
      faults.push_back(fmt::format("Level {}: a win takes {} placements", number, placements));
    }
    const auto next = survey.find(number + 1);
    // The next level must be strictly easier: 60% after a crest of 60% is a fault. If the survey
    // lacks the next level, nothing is compared.
    if (IsCrest(number) && next != survey.end() && next->second.reference.win_percent <= win_percent) {
      faults.push_back(fmt::format("Level {}: no easier level follows it", number));
    }
  }
  if (MeanRandomWinPercent(survey) >= kMostRandomWinPercent)
    faults.push_back("Placing at random wins too often");
  return faults;
}

Faults FaultsOfEndless(const LevelClassicModel& model, const EndlessFigures& figures) {
  Faults faults = FaultsOfBoard(model.HexaBlocks);
  const auto colors = [](const LevelClassicData& stage) { return stage.Colors.size(); };
  // Equal neighbours count as sorted, so a stage may keep the number of colours of the one before.
  if (!std::ranges::is_sorted(model.Datas, {}, &LevelClassicData::Score) ||
      !std::ranges::is_sorted(model.Datas, {}, colors)) {
    faults.push_back("the stages are out of order");
  }
  if (figures.median_score <= kFirstCoinMark) faults.push_back("most games earn no coins");
  if (figures.unfinished_games > 0) faults.push_back("some games never end");
  // Done last, so that the faults of the board get the prefix as well.
  for (std::string& fault : faults) fault.insert(0, "Endless: ");
  return faults;
}

int CountShapes(const std::vector<LevelData>& levels) {
  std::set<Shape> shapes;
  for (const LevelData& level : levels) shapes.insert(OutlineOf(level));
  return static_cast<int>(shapes.size());
}

double MeanRandomWinPercent(const Survey& survey) {
  double sum = 0;
  int count = 0;
  // The map is ordered by number, so this starts at the first surveyed puzzle level even if
  // kFirstPuzzleLevel itself was not surveyed.
  for (auto level = survey.lower_bound(kFirstPuzzleLevel); level != survey.end(); ++level, ++count) {
    sum += level->second.random.win_percent;
  }
  // With no puzzle level surveyed the mean is 0, which FaultsOfDifficulty lets pass.
  return count ? sum / count : 0;
}

}  // namespace hexpour
