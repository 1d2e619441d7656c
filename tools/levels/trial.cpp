#include "tools/levels/trial.h"

#include <algorithm>
#include <limits>

#include "tools/levels/players.h"

namespace hexpour {
namespace {

// A game that goes on for longer is given up.
constexpr int kLevelPatience = 200;
constexpr int kEndlessPatience = 3000;

// Plays until the match is over or patience runs out, and gives the number of placements.
int PlayOut(Match& match, const auto& level, Tray tray, Skill skill, int patience, Random& random) {
  ReferencePlayer reference(match);
  int placements = 0;
  while (!match.IsOver() && placements < patience) {
    const Move move =
        skill == Skill::Reference ? reference.Choose(match, tray) : RandomMove(match, tray, random);
    const HexaData piece = std::exchange(tray[move.piece], {});
    // As in the game, the tray is refilled as its last piece lands, before that piece's chain has scored.
    if (++placements % kTraySize == 0) tray = DealTray(level, match.Progress(), random);
    match.Place(piece, move.slot);
  }
  return placements;
}

}  // namespace

Figures PlayLevel(const LevelData& level, Skill skill, int games, Random& seeds) {
  LevelRequirmentData goal = level.RequirmentData;
  goal.StartLevel();
  const Match start(level.HexaBlocks, goal, 0);
  Match match = start;
  int wins = 0;
  int placements_in_wins = 0;
  for (int game = 0; game < games; ++game) {
    Random random(seeds.Next());
    match.Mirror(start);
    const Tray tray = level.Level == 1 ? TutorialTray(level) : DealTray(level, 0, random);
    const int placements = PlayOut(match, level, tray, skill, kLevelPatience, random);
    if (!match.IsWon()) continue;
    ++wins;
    placements_in_wins += placements;
  }
  return {.win_percent = 100 * wins / games, .placements = wins ? placements_in_wins / wins : 0};
}

EndlessFigures PlayEndless(const LevelClassicModel& model, int games, Random& seeds) {
  std::vector<int> scores;
  int unfinished = 0;
  for (int game = 0; game < games; ++game) {
    Random random(seeds.Next());
    Match match(model.HexaBlocks, {.HexaStackRequirment = std::numeric_limits<int>::max()}, 0);
    PlayOut(match, model, DealTray(model, 0, random), Skill::Reference, kEndlessPatience, random);
    scores.push_back(match.Progress());
    unfinished += !match.IsOver();
  }
  std::ranges::sort(scores);
  return {.median_score = scores[games / 2], .best_score = scores.back(), .unfinished_games = unfinished};
}

}  // namespace hexpour
