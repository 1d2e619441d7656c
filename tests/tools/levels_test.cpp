/*
 * Tests the level tools from three sides: the generator must reproduce the stored files, the shape
 * and player code must give known answers on small examples, and the checker must report planted
 * faults. Slots are written as column and height, where neighbours in a column differ by {0, 2}
 * and those in adjoining columns by {1, 1} or {1, -1}.
 */
#include <gmock/gmock.h>

#include "game/board/level_file.h"
#include "platform/desktop/disk_store.h"
#include "platform/desktop/system.h"
#include "tools/levels/checker.h"
#include "tools/levels/drawing.h"
#include "tools/levels/generator.h"
#include "tools/levels/hand_made.h"
#include "tools/levels/players.h"
#include "tools/levels/shapes.h"

namespace hexpour {
namespace {

using enum HexaColor;
using enum HexaTypeUnlock;
using testing::Contains;
using testing::HasSubstr;

TEST(Levels, TheToolMakesTheShippedFiles) {
  const DiskStore assets(ProgramFolder() / "assets");
  const std::vector<Shape> shapes = TidyShapes();
  for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 53}) {
    // The whole text is compared, so a change to the generator or to the JSON output needs the
    // files written again. Paths count from zero, levels from one.
    EXPECT_EQ(ToJson(MakeLevel(number, shapes)).Dump() + '\n', assets.Read(LevelPath(number - 1))) << number;
  }
  EXPECT_EQ(ToJson(EndlessTemplate()).Dump() + '\n', assets.Read(kClassicTemplatePath));
}

TEST(Levels, ShapesAreAlikeOnlyWhenTurnedOrMirrored) {
  const Shape hook = {{0, 0}, {0, 2}, {0, 4}, {1, 5}};
  // Mirrored and moved: x becomes 3 - x, and y grows by 1.
  EXPECT_EQ(CanonicalForm(hook), CanonicalForm({{3, 1}, {3, 3}, {3, 5}, {2, 6}}));
  // Turned by 60 degrees: the run climbs along {1, 1}, and its last step bends as much as the
  // hook's does.
  EXPECT_EQ(CanonicalForm(hook), CanonicalForm({{0, 0}, {1, 1}, {2, 2}, {3, 1}}));
  // Here the last step bends by 120 degrees instead of 60, which no turn or mirroring can undo.
  EXPECT_NE(CanonicalForm(hook), CanonicalForm({{0, 0}, {0, 2}, {0, 4}, {1, 3}}));
}

TEST(Levels, TheReferencePlayerFindsTheChainThatWins) {
  // The red run must join both others, to uncover green beside the stack that touches the wood.
  const SlotList slots = DrawBoard(R"(
            .           W1
      r4          .           .
            r4          g8
      .           .           .
    )");
  Match match(slots, {.HexaStackRequirment = 10, .CurrentHexaWoodRequirment = 1}, 0);
  Tray tray;
  tray[0].Datas = {{Blue, 4}};
  tray[2].Datas = {{Green, 2}, {Red, 2}};
  const Move move = ReferencePlayer(match).Choose(match, tray);
  match.Place(tray[move.piece], move.slot);
  EXPECT_TRUE(match.IsWon());
  // Red 4 + 4 + 2 makes the first ten, and the uncovered green 2 + 8 the second.
  EXPECT_EQ(match.Progress(), 20);
}

TEST(Levels, TheCheckerFindsWhatIsWrongWithALevel) {
  const struct {
    const char* fault;
    void (*spoil)(LevelData&);
  } kCases[] = {
      {"disagree", [](LevelData& level) { level.HexaBlocks[0]->IDNodeBot = ""; }},
      {"disagree", [](LevelData& level) { level.HexaBlocks[0]->PositionX += 0.3f; }},
      {"pour",
       [](LevelData& level) {
         level.HexaBlocks[0]->Datas = level.HexaBlocks[1]->Datas = {{Blue, 1}};
       }},
      {"collected",
       [](LevelData& level) {
         level.HexaBlocks[0]->Datas = {{Blue, 10}};
       }},
      {"never dealt",
       [](LevelData& level) {
         level.HexaBlocks[0]->Datas = {{Black, 1}};
       }},
      {"grass", [](LevelData& level) { level.HexaBlocks[0]->Type = LockGrass; }},
      {"must hold tiles", [](LevelData& level) { level.HexaBlocks[0]->Type = LockIce; }},
      {"wood and ice", [](LevelData& level) { level.RequirmentData.HexaWoodRequirment = 1; }},
      {"apart",
       [](LevelData& level) {
         level.HexaBlocks = MakeSlots({{0, 0}, {0, 4}});
       }},
      {"view",
       [](LevelData& level) {
         level.HexaBlocks = MakeSlots({{0, 0}, {5, 1}});
       }},
      {"view",
       [](LevelData& level) {
         level.HexaBlocks = MakeSlots({{0, 0}, {0, 10}});
       }},
  };
  for (const auto& [fault, spoil] : kCases) {
    // A fresh level for each case keeps the faults from adding up.
    LevelData level = HandMadeLevel(1);
    spoil(level);
    // One change may break several rules, so the expected fault need only be among those found:
    // slots at {0, 0} and {0, 10} overrun the view and do not touch either.
    EXPECT_THAT(FaultsOfLevel(level), Contains(HasSubstr(fault)));
  }
}

TEST(Levels, TheCheckerFindsWhatIsWrongWithTheCourse) {
  const Faults repeated = FaultsOfCourse({HandMadeLevel(1), HandMadeLevel(1)});
  EXPECT_THAT(repeated, Contains("Level 2: it looks like an earlier level"));
  EXPECT_THAT(repeated, Contains("Level 2: it has the shape of the level before"));

  const Survey survey = {
      {10, {{94, 20}}}, {11, {{29, 40}}}, {12, {{90, 91}}}, {50, {{60, 40}, {40}}}, {51, {{55, 40}}}};
  // The match is exact and in order, so figures that are not meant to fail must stay within
  // bounds. Level 12 wins 90% in 91 placements and is reported for the placements alone.
  EXPECT_THAT(FaultsOfDifficulty(survey),
              testing::ElementsAre(HasSubstr("94%"), HasSubstr("29%"), HasSubstr("91 placements"),
                                   HasSubstr("no easier level"), HasSubstr("at random")));
}

}  // namespace
}  // namespace hexpour
