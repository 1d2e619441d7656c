/*
 * Deals the three pieces of a tray, scripted for the tutorial or random from a level's or a
 * stage's colours and rates. DealPiece lays runs from the bottom up, and GetColorRandom keeps each
 * from repeating the colour below where it can.
 */
#include "game/board/rules/tray.h"

#include <algorithm>

#include "game/board/rules/chain.h"

namespace hexpour {
namespace {

constexpr int kLongestRun = 4;
constexpr int kMostTilesUnderLastRun = 7;
// What is dealt in place of a top run that would be collected as it lands.
constexpr int kShortenedRun = 5;

int CountColorsInPlay(const LevelData& level, int progress) {
  int count = 0;
  for (int i = 0; i < std::ssize(level.ShowByRequirments); ++i) {
    // The last threshold reached counts: with 0, 30 and 80, a progress of 40 gives 2. If none is
    // reached the count is 0, which GetColorRandom takes as all colours.
    if (progress >= level.ShowByRequirments[i]) count = i + 1;
  }
  return count;
}

HexaData DealPiece(std::span<const HexaColor> colors, int count_color, std::span<const int> rates,
                   Random& random) {
  HexaData piece;
  int roll = random.Range(0, 100);
  int tiles = 0;
  for (int rate : rates) {
    const bool covers = !piece.Datas.empty();
    const HexaColor below = covers ? piece.Datas.back().Color : HexaColor{};
    const HexaColor color = GetColorRandom(below, colors, count_color, covers, random);
    const int size = random.Range(1, kLongestRun + 1);
    // Rates share out a roll from 0 to 99. With 50, 30 and 20, a roll of 65 misses the first,
    // drops to 15 and ends the piece at two runs.
    const bool is_last = roll < rate;
    tiles += size;
    // The run that passes the limit is dropped: 4 and 4 with more to come leave just the first 4.
    // A last run is exempt, so 4, 3 and 4 may stand.
    if (!is_last && tiles > kMostTilesUnderLastRun) break;
    piece.AddHexaData({color, size});
    if (is_last) break;
    roll -= rate;
  }
  return piece;
}

}  // namespace

Tray TutorialTray(const LevelData& level) {
  const HexaColor first = level.Colors.front();
  const HexaColor second = level.Colors.size() > 1 ? level.Colors[1] : first;
  Tray tray;
  tray[0].AddHexaData({first, 5});
  tray[1].AddHexaData({first, 5});
  tray[2].AddHexaData({first, 3});
  tray[2].AddHexaData({second, 3});
  return tray;
}

Tray DealTray(const LevelData& level, int progress, Random& random) {
  Tray tray;
  for (HexaData& piece : tray) {
    piece = DealPiece(level.Colors, CountColorsInPlay(level, progress), level.RateMaxs, random);
    if (CanCollect(piece)) piece.Datas.back().Value = kShortenedRun;
  }
  return tray;
}

Tray DealTray(const LevelClassicModel& model, int score, Random& random) {
  const LevelClassicData& stage = StageAt(model, score);
  Tray tray;
  for (HexaData& piece : tray) {
    piece = DealPiece(stage.Colors, static_cast<int>(stage.Colors.size()), stage.Rates, random);
  }
  return tray;
}

const LevelClassicData& StageAt(const LevelClassicModel& model, int score) {
  const auto next = std::ranges::find_if(model.Datas, [&](auto& stage) { return stage.Score > score; });
  // Relies on stages in rising order of Score, and on at least one. With stages at 0, 100 and 300,
  // a score of 150 gives the one at 100.
  return next == model.Datas.begin() ? *next : *std::prev(next);
}

HexaColor GetColorRandom(HexaColor reduceColor, std::span<const HexaColor> lisColors, int countColor,
                         bool isReduce, Random& random) {
  const int pool = static_cast<int>(lisColors.size());
  const int in_play = countColor < 2 ? pool : std::min(countColor, pool);
  // If every colour in play were the one to avoid, the loop below would never end.
  const bool avoid = isReduce && std::ranges::count(lisColors.first(in_play), reduceColor) < in_play;
  HexaColor color;
  do {
    color = lisColors[random.Range(0, in_play)];
  } while (avoid && color == reduceColor);
  return color;
}

}  // namespace hexpour
