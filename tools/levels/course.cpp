#include "tools/levels/course.h"

#include <algorithm>

#include "tools/levels/chance.h"

namespace hexpour {
namespace {

using enum HexaTypeUnlock;

// How hard each level of ten is, from a rest (0) to a crest (100).
constexpr int kWave[] = {0, 20, 35, 50, 80, 5, 30, 50, 70, 100};

// The reference player's win rate and the goal, at a rest and at a crest. Levels between rows blend them.
constexpr struct {
  int level;
  int rest_win_percent, crest_win_percent;
  int rest_tiles, crest_tiles;
} kRamp[] = {
    {1, 100, 100, 130, 150}, {10, 100, 100, 130, 150}, {20, 100, 85, 150, 190},
    {50, 97, 70, 170, 240},  {150, 94, 58, 190, 290},  {500, 88, 50, 220, 350},
};

// The level at which each colour after the hand-made levels' five comes in. News always comes on a rest.
constexpr int kFirstColors = 5;
constexpr int kColorDebuts[] = {21, 46, 71};
constexpr int kSpreadOfColors = 2;

constexpr struct {
  int level;
  HexaTypeUnlock lock;
} kLockDebuts[] = {{6, LockHexa}, {11, LockAds}, {16, LockWood}, {26, LockCoin}, {31, LockIce}};
constexpr int kLevelsToLearnALock = 3;

// Drawn from evenly.
constexpr int kKindsOfLockWhileTeaching[] = {0, 1, 1, 1};
constexpr int kKindsOfLockLater[] = {0, 1, 1, 1, 2, 2, 2, 2, 3, 3};
constexpr int kStartingStacksPercent = 65;

int Hardness(int number) { return kWave[(number - 1) % std::size(kWave)]; }

int Blend(int from, int to, int part, int whole) { return from + (to - from) * part / whole; }

std::vector<HexaTypeUnlock> ChooseLocks(int number, Random& random) {
  std::vector<HexaTypeUnlock> known;
  for (const auto& [level, lock] : kLockDebuts) {
    if (number < level) break;
    if (number < level + kLevelsToLearnALock) return {lock};
    known.push_back(lock);
  }
  Shuffle(known, random);
  const int kinds = number <= kLastTeachingLevel ? Pick(kKindsOfLockWhileTeaching, random)
                                                 : Pick(kKindsOfLockLater, random);
  known.resize(std::min<size_t>(known.size(), kinds));
  return known;
}

}  // namespace

Plan PlanLevel(int number, Random& random) {
  const auto to = std::find_if(kRamp + 1, std::end(kRamp), [&](auto& row) { return row.level >= number; });
  const auto from = to - 1;
  const auto along = [&](int a, int b) { return Blend(a, b, number - from->level, to->level - from->level); };
  const auto on_wave = [&](int rest, int crest) { return Blend(rest, crest, Hardness(number), 100); };

  Plan plan;
  plan.win_percent = on_wave(along(from->rest_win_percent, to->rest_win_percent),
                             along(from->crest_win_percent, to->crest_win_percent));
  plan.tiles =
      on_wave(along(from->rest_tiles, to->rest_tiles), along(from->crest_tiles, to->crest_tiles)) / 10 * 10;
  plan.most_colors = kFirstColors + static_cast<int>(std::ranges::count_if(
                                        kColorDebuts, [&](int level) { return level <= number; }));
  plan.fewest_colors = plan.most_colors - (std::ranges::count(kColorDebuts, number) ? 0 : kSpreadOfColors);
  plan.fewest_colors = std::max(plan.fewest_colors, kFirstColors);
  plan.starting_stacks = random.Range(0, 100) < kStartingStacksPercent;
  plan.locks = ChooseLocks(number, random);
  return plan;
}

bool IsCrest(int number) { return Hardness(number) == 100; }

}  // namespace hexpour
