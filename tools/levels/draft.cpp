#include "tools/levels/draft.h"

#include "game/board/rules/tray.h"
#include "tools/levels/chance.h"
#include "tools/levels/drawing.h"

namespace hexpour {
namespace {

using enum HexaTypeUnlock;

// Each is drawn from evenly.
const std::vector<int> kRates[] = {{35, 55, 10}, {25, 55, 20}, {20, 50, 30}, {15, 45, 40}, {10, 40, 40, 10}};
constexpr int kCoinPrices[] = {30, 50, 50, 80};
constexpr int kGoalLockPercents[] = {20, 30, 40, 50, 60};
constexpr int kLayers[] = {2, 3, 3};
constexpr int kLateColors[] = {0, 1, 1, 2};

// Locks that the player may never open keep to the rim; ice and wood need stacks beside them.
constexpr int kMostNeighboursOnRim = 3;
constexpr int kFewestNeighboursOfLayers = 3;
// Late colours are all in play by this share of the goal.
constexpr int kAllColorsPercent = 50;

int PercentInTens(int whole, int percent) { return whole * percent / 1000 * 10; }

void ChooseTray(LevelData& level, const Plan& plan, Random& random) {
  for (int color = 0; color < plan.most_colors; ++color)
    level.Colors.push_back(static_cast<HexaColor>(color));
  Shuffle(level.Colors, random);
  level.Colors.resize(random.Range(plan.fewest_colors, plan.most_colors + 1));
  const int late = Pick(kLateColors, random);
  level.ShowByRequirments.assign(level.Colors.size() - late, 0);
  for (int i = 1; i <= late; ++i)
    level.ShowByRequirments.push_back(PercentInTens(plan.tiles, kAllColorsPercent * i / late));
  level.RateMaxs = Pick(kRates, random);
}

// Sets things out on a level's empty board, each on a slot and on its mirror image.
class Furnisher {
 public:
  Furnisher(LevelData& level, const Plan& plan, const Shape& shape, Random& random)
      : level_(level), plan_(plan), shape_(shape), random_(random) {
    std::ranges::copy_if(shape, std::back_inserter(vacant_), [](Cell cell) { return cell.column >= 0; });
    Shuffle(vacant_, random);
  }

  // False when no vacant slot suits it. `Unlock` stands for a starting stack.
  bool Add(HexaTypeUnlock kind) {
    const auto cell = std::ranges::find_if(vacant_, [&](Cell vacant) { return Suits(kind, vacant); });
    if (cell == vacant_.end()) return false;
    const int value = LockValue(kind);
    const std::vector<int> runs = kind == Unlock || kind == LockIce ? RunSizes() : std::vector<int>();
    for (int column : {cell->column, -cell->column}) {
      HexaData& slot = *level_.HexaBlocks[IndexOf(shape_, {column, cell->row})];
      slot.Type = kind;
      slot.ValueLock = value;
      Fill(slot, runs);
    }
    vacant_.erase(cell);
    return true;
  }

 private:
  bool Suits(HexaTypeUnlock kind, Cell cell) const {
    const int neighbours = CountNeighbours(shape_, cell);
    if (kind == LockAds || kind == LockCoin) return neighbours <= kMostNeighboursOnRim;
    return (kind != LockIce && kind != LockWood) || neighbours >= kFewestNeighboursOfLayers;
  }

  int LockValue(HexaTypeUnlock kind) {
    switch (kind) {
      case LockCoin: return Pick(kCoinPrices, random_);
      case LockHexa: return PercentInTens(plan_.tiles, Pick(kGoalLockPercents, random_));
      case LockIce:
      case LockWood: return Pick(kLayers, random_);
      default: return 0;
    }
  }

  std::vector<int> RunSizes() {
    std::vector<int> sizes(random_.Range(2, 4));
    for (int& size : sizes) size = random_.Range(2, sizes.size() == 2 ? 5 : 4);
    return sizes;
  }

  // Only with colours that the tray deals from the start.
  void Fill(HexaData& slot, const std::vector<int>& runs) {
    const auto in_play = static_cast<int>(std::ranges::count(level_.ShowByRequirments, 0));
    slot.Datas.clear();
    HexaColor color{};
    for (int size : runs) {
      color = GetColorRandom(color, level_.Colors, in_play, !slot.Datas.empty(), random_);
      slot.AddHexaData({color, size});
    }
  }

  LevelData& level_;
  const Plan& plan_;
  const Shape& shape_;
  Random& random_;
  Shape vacant_;
};

}  // namespace

std::optional<LevelData> DraftLevel(int number, const Plan& plan, const Shape& shape, Random& random) {
  LevelData level{.HexaBlocks = MakeSlots(shape)};
  ChooseTray(level, plan, random);

  std::vector<HexaTypeUnlock> things = plan.locks;
  // A lone kind of lock may come twice, unless it asks for a video or coins.
  if (things.size() == 1 && things[0] != LockAds && things[0] != LockCoin && random.Range(0, 2))
    things.push_back(things[0]);
  if (plan.starting_stacks) things.insert(things.end(), random.Range(1, 4), Unlock);
  Furnisher furnisher(level, plan, shape, random);
  for (HexaTypeUnlock thing : things) {
    if (!furnisher.Add(thing)) return std::nullopt;
  }
  SetGoal(level, number, plan.tiles);
  return level;
}

}  // namespace hexpour
