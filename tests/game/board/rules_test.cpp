/*
 * Tests the board's rules without a scene: links between slots, free space, the choice of pours,
 * collecting, locks and the dealing of pieces. Stack() and Flower() build stacks and a seven-slot
 * board from short strings, and the chain tests hand such boards to PourAround(), NextPour() and
 * ApplyPour(). The tray tests are statistical: DealMany() deals thousands of pieces from a fixed
 * seed, and the checks look at the share of each run count or at the set of colours that turns up.
 */
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "game/board/rules/chain.h"
#include "game/board/rules/locks.h"
#include "game/board/rules/tray.h"

namespace hexpour {
namespace {

using enum HexaColor;
using enum HexaTypeUnlock;
using testing::ElementsAre;

// "b3g2" is three blue tiles under two green ones; "-" is no tile.
HexaData Stack(const std::string& text) {
  HexaData stack;
  std::istringstream in(text);
  char color;
  // Reads a letter and a number in turn. For "-" the letter is read but no number follows, so the
  // loop ends with the stack still empty.
  for (int size; in >> color >> size;)
    stack.Datas.push_back({HexaColor(std::string("bgr").find(color)), size});
  return stack;
}

// Slot 0 with slots 1 to 6 clockwise round it from the top, which hold the stacks listed.
Board Flower(const std::string& stacks) {
  constexpr Side kClockwise[] = {Side::Top, Side::RightTop, Side::RightBot,
                                 Side::Bot, Side::LeftBot,  Side::LeftTop};
  SlotList slots;
  std::istringstream in(stacks);
  for (std::string text; in >> text;) {
    slots.push_back(std::make_shared<HexaData>(Stack(text)));
    // The ID is the slot's index, which lets link() below work with plain numbers. The string must
    // list seven stacks, since the links reach slot 6.
    slots.back()->ID = std::to_string(slots.size() - 1);
  }
  const auto link = [&](int from, Side side, int to) {
    (*slots[from]).*NeighbourField(side) = slots[to]->ID;
    (*slots[to]).*NeighbourField(Opposite(side)) = slots[from]->ID;
  };
  for (int i = 0; i < 6; ++i) {
    link(0, kClockwise[i], i + 1);
    // Joins each outer slot to the next one clockwise. For i = 0, slot 1 at the top finds slot 2
    // on its lower right; for i = 5, slot 6 closes the ring with slot 1 on its upper right.
    link(i + 1, kClockwise[(i + 2) % 6], (i + 1) % 6 + 1);
  }
  return Board(slots);
}

TEST(Board, LinksBothWaysWhatTheLaterSlotNames) {
  const Board board(FromJson<SlotList>(Json::Parse(R"([
    {"ID": "a", "IDNodeLeftTop": "b"}, {"ID": "b", "IDNodeRightTop": "a", "IDNodeTop": "nobody"},
    {"ID": "c", "IDNodeBot": "a"}, {"ID": "d", "IDNodeBot": "a"}])")));
  EXPECT_EQ(board.Neighbour(1, Side::RightTop), 0);
  // a names b at its upper left, but b, read later, names a at its upper right. The later word
  // wins, so b ends up at a's lower left and the first link is gone.
  EXPECT_EQ(board.Neighbour(0, Side::LeftBot), 1);
  EXPECT_EQ(board.Neighbour(0, Side::LeftTop), kNoSlot);
  EXPECT_EQ(board.Neighbour(1, Side::Top), kNoSlot);
  EXPECT_EQ(board.Neighbour(0, Side::Top), 3) << "a later link replaces an earlier one";
}

TEST(Board, LockedSlotsAreNoRoom) {
  Board board = Flower("b1 g1 r1 - - - -");
  // Four free slots are enough. Locking one leaves three, which counts as low.
  EXPECT_FALSE(IsLowOnSpace(board));
  board[3].Type = LockAds;
  EXPECT_TRUE(IsLowOnSpace(board));
  board[4].Type = board[5].Type = LockWood;
  EXPECT_FALSE(IsFull(board));
  PlacePiece(board[6], Stack("g1"));
  EXPECT_TRUE(IsFull(board));
}

TEST(Chain, ChoosesWhoPoursIntoWhom) {
  // In a Pour the first number is the slot that receives and the second the one that gives: for
  // "g1b1 b1" slot 0 gives its blue to slot 1, which holds nothing else.
  const struct {
    const char* stacks;
    std::optional<Pour> around_middle;
  } kCases[] = {
      {"b1 b1g1 - - - - -", std::nullopt}, {"- - - - - - -", std::nullopt},
      {"b1 b5 - - - - -", Pour{0, 1}},     {"g1b1 b1 - - - - -", Pour{1, 0}},
      {"b1 g1b1 - - - - -", Pour{0, 1}},   {"g1b1 r1b1 - - - - -", Pour{0, 1}},
      {"g1b1 - b1 - b1 - b1", Pour{0, 4}},  // a tie: the bottom comes before the upper right
      {"b1 b1 b1 - - b1 -", Pour{0, 5}},    // the one that touches no other partner
  };
  for (const auto& [stacks, pour] : kCases) EXPECT_EQ(PourAround(Flower(stacks), 0), pour) << stacks;
}

TEST(Chain, DrainsALineIntoItsMiddle) {
  Board board = Flower("- r2b3 b4 b3 - g1 g1");
  std::vector<Pour> pours;
  while (const auto pour = NextPour(board)) {
    ApplyPour(board, *pour);
    pours.push_back(*pour);
  }
  // Slot 2 takes 3 from slot 3 and 3 from slot 1, so 4 becomes 7 and then 10. The red tiles under
  // slot 1's blue stay behind, and slot 3 is left empty.
  EXPECT_THAT(pours, ElementsAre(Pour{2, 3}, Pour{2, 1}, Pour{5, 6}));
  EXPECT_EQ(board[1].Datas, Stack("r2").Datas);
  EXPECT_EQ(board[2].Datas, Stack("b10").Datas);
  EXPECT_TRUE(IsFree(board[3]));
}

TEST(Chain, CollectsAtTenAndOverflowsAtTwenty) {
  // Only the top run counts: 21 tiles in all, but 9 blue on top, is not enough.
  EXPECT_FALSE(CanCollect(Stack("g12b9")));
  EXPECT_TRUE(CanCollect(Stack("b10")));
  EXPECT_FALSE(Overflows(Stack("g2b19")));
  EXPECT_TRUE(Overflows(Stack("b20")));
}

TEST(Locks, TheGoalNeedsItsTilesAndEveryLock) {
  LevelRequirmentData goal{.HexaStackRequirment = 30, .HexaWoodRequirment = 1, .HexaIceRequirment = 1};
  goal.StartLevel();
  HexaData wood{.Type = LockWood, .ValueLock = 2};
  // A lock of another kind leaves the count alone, so it still takes two wood steps to open this
  // one.
  EXPECT_EQ(StepLock(wood, LockIce), LockStep::Ignored);
  EXPECT_EQ(StepLock(wood, LockWood), LockStep::Worn);
  EXPECT_EQ(StepLock(wood, LockWood), LockStep::Opened);
  EXPECT_TRUE(IsFree(wood));
  CountOpenedLock(goal, LockWood);
  // The goal asks for no lock of this kind, so counting it must not stand in for the missing ice.
  CountOpenedLock(goal, LockHexa);
  EXPECT_FALSE(IsGoalMet(goal, 30));
  EXPECT_TRUE(IsGoalMet(goal.GetValue(), 30)) << "a revive waives the locks";
  CountOpenedLock(goal, LockIce);
  EXPECT_FALSE(IsGoalMet(goal, 29));
  EXPECT_TRUE(IsGoalMet(goal, 30));

  // The threshold itself is enough to open. A coin lock does not open through progress, however
  // far it goes.
  EXPECT_TRUE(OpensAtProgress({.Type = LockHexa, .ValueLock = 30}, 30));
  EXPECT_FALSE(OpensAtProgress({.Type = LockGrass, .ValueLock = 30}, 29));
  EXPECT_FALSE(OpensAtProgress({.Type = LockCoin, .ValueLock = 30}, 99));
}

std::vector<HexaData> DealMany(const auto& level, int progress) {
  // A fixed seed makes every run deal the same pieces, so the tolerances below cannot fail by
  // chance from one run to the next.
  Random random(1);
  std::vector<HexaData> pieces;
  while (pieces.size() < 3000) {
    for (HexaData& piece : DealTray(level, progress, random)) pieces.push_back(piece);
  }
  return pieces;
}

std::set<HexaColor> ColorsDealt(const auto& level, int progress) {
  std::set<HexaColor> colors;
  // Looks at the top run. The set sorts by enum value, so expectations list colours in that order
  // and not in the level's.
  for (const HexaData& piece : DealMany(level, progress)) colors.insert(piece.Datas.back().Color);
  return colors;
}

TEST(Tray, RatesAreTheChancesOfEachRunCount) {
  const struct {
    std::vector<int> rates;
    std::array<int, 3> percent;
  } kCases[] = {
      {{100}, {100, 0, 0}},
      {{0, 100}, {0, 100, 0}},
      {{30, 70}, {30, 70, 0}},
      {{0, 0, 100}, {6, 0, 94}},  // four tiles on four end the piece early
  };
  for (const auto& [rates, percent] : kCases) {
    std::map<size_t, int> counts;
    for (const HexaData& piece : DealMany(LevelData{.Colors = {Blue, Red}, .RateMaxs = rates}, 0)) {
      ++counts[piece.Datas.size()];
      for (const HexaDataElement& run : piece.Datas) ASSERT_THAT(run.Value, testing::AnyOf(1, 2, 3, 4));
    }
    // Dividing by 30 turns a count out of 3000 into percent. A run count that was not dealt reads
    // as 0, because the map creates its entry here.
    for (size_t i = 0; i < percent.size(); ++i) EXPECT_NEAR(counts[i + 1] / 30.0, percent[i], 2.5) << i;
  }
}

TEST(Tray, ProgressAndScoreWidenTheColours) {
  LevelData level{.Colors = {Red, Cyan, Blue}, .RateMaxs = {100}, .ShowByRequirments = {0, 0, 30}};
  EXPECT_THAT(ColorsDealt(level, 29), ElementsAre(Red, Cyan));
  EXPECT_THAT(ColorsDealt(level, 30), ElementsAre(Blue, Red, Cyan));
  // A list shorter than the colours leaves those without an entry unrestricted.
  level.ShowByRequirments = {0};
  EXPECT_THAT(ColorsDealt(level, 0), ElementsAre(Blue, Red, Cyan));

  const LevelClassicModel model{.Datas = {{{Blue}, 10, {100}}, {{Green}, 100, {100}}, {{Red}, 300, {100}}}};
  // The highest threshold reached replaces the colours of the earlier ones. A score of 0 is below
  // even the first, 10, and still deals Blue.
  for (auto [score, color] : {std::pair{0, Blue}, {99, Blue}, {100, Green}, {5000, Red}}) {
    EXPECT_THAT(ColorsDealt(model, score), ElementsAre(color)) << score;
  }
}

TEST(Tray, OneColourNeitherHangsNorDealsAFullRun) {
  // The rates ask for three runs, but there is no second colour to set on the first. Three fours
  // of one colour would make 12 tiles, enough to collect straight from the tray.
  for (const HexaData& piece : DealMany(LevelData{.Colors = {Red, Red}, .RateMaxs = {0, 0, 100}}, 0)) {
    ASSERT_EQ(piece.Datas.size(), 1u);
    ASSERT_FALSE(CanCollect(piece));
  }
}

}  // namespace
}  // namespace hexpour
