/*
 * Builds the opening levels and the endless mode's starting data from boards drawn as text. A
 * constant table holds one row for each level. HandMadeLevel copies the fields of a row into a
 * LevelData, has DrawBoard turn the drawing into slots, and hands number and goal to SetGoal.
 * EndlessTemplate does the like with one fixed board and a list of stages. No state is kept
 * between calls.
 */
#include "tools/levels/hand_made.h"

#include "game/board/level_file.h"
#include "tools/levels/drawing.h"

namespace hexpour {
namespace {

using enum HexaColor;

// The table fills these fields by position, so their order must match the rows. Moving a field, or
// adding one in the middle, means editing each row.
struct Design {
  const char* lesson;
  int goal;
  std::vector<HexaColor> colors;
  // Runs beside `colors`, with one entry for each colour in the same order. The fourth level lists
  // Blue last with 40, while its other three colours have 0.
  std::vector<int> color_thresholds;
  // Adds up to 100 in each row. The count is not tied to that of the colours: the fourth level has
  // four colours and three rates.
  std::vector<int> rates;
  // Stays plain text until DrawBoard reads it, so a slip in a drawing shows when its level is
  // built, not when the tool is compiled.
  const char* board;
};

// The tutorial points at the sixth slot of the first board, the third of its middle column, and then at that
// slot's upper right neighbour.
const Design kDesigns[kHandMadeLevelCount] = {
    {"Stacks of one colour pour together, and ten are collected.", 30, {Blue, Yellow}, {0, 0}, {50, 50}, R"(
                  .
            .           .
                  .
            .           .
                  .
            .           .
                  .
    )"},
    {"A pour uncovers the colour beneath.", 50, {Red, Blue, Yellow}, {0, 0, 10}, {35, 65}, R"(
            .           .
      .           .           .
            .           .
      .           .           .
            .           .
    )"},
    {"One stack can join several.", 70, {Green, Red, Blue}, {0, 0, 0}, {30, 60, 10}, R"(
                  .
            .           .
      .           r3g4        .
            .           .
                  .
            b3r4        g3b4
      .           .           .
            .           .
                  .
    )"},
    {"A fourth colour comes in on the way.", 90, {Yellow, Green, Red, Blue}, {0, 0, 0, 40}, {25, 60, 15}, R"(
            .           .
      .           .           .
            g3y4        y3r4
      .           .           .
            .           .
                  .
            .           .
                  .
    )"},
    {"Chains run round a corner.", 100, {Blue, Red, Yellow, Green}, {0, 0, 0, 0}, {20, 60, 20}, R"(
                  y2b5
            .           .
      .           .           .
            .           .
      g2r5                    r2y5
            .           .
      .           .           .
            .           .
                  .
    )"},
    {"Some slots open as the goal draws near.",
     100,
     {Red, Green, Blue, Yellow},
     {0, 0, 0, 20},
     {25, 55, 20},
     R"(
                  #60
            .           .
      #30         .           #30
            .           .
      .           .           .
            .           .
      .           .           .
    )"},
    {"A narrow waist parts the board.", 120, {Green, Yellow, Blue, Red}, {0, 0, 0, 0}, {20, 55, 25}, R"(
      .           r3b3        .
            .           .
      .           .           .
            .           .
                  #50
            .           .
      .           .           .
            .           .
      .           b3y3        .
    )"},
    {"Five colours, and room to be earned.",
     130,
     {Blue, Yellow, Red, Green, White},
     {0, 0, 0, 0, 50},
     {20, 55, 25},
     R"(
                  #80
            #40         #40
      .           .           .
            .           .
      g2y4        .           y2r4
            .           .
      .           r3b4        .
            .           .
                  .
    )"},
};

// Nineteen open slots in columns of 3, 4, 5, 4 and 3, which make a hexagon three slots to a side.
constexpr const char* kEndlessBoard = R"(
                  .
            .           .
      .           .           .
            .           .
      .           .           .
            .           .
      .           .           .
            .           .
                  .
    )";

}  // namespace

// The number goes straight into the index, less one, so level 1 reads kDesigns[0]. Keeping it in
// range is up to the caller.
LevelData HandMadeLevel(int number) {
  const Design& design = kDesigns[number - 1];
  // Designated initialisers must follow the order in which LevelData declares its fields.
  LevelData level{.Description = design.lesson,
                  .HexaBlocks = DrawBoard(design.board),
                  .Colors = design.colors,
                  .RateMaxs = design.rates,
                  .ShowByRequirments = design.color_thresholds};
  // Neither the number nor the goal is among the fields set above; both are handed over here.
  SetGoal(level, number, design.goal);
  return level;
}

// The number in the middle of each stage rises from 0 to 1800. Each stage repeats the full list of
// colours, not just the newcomer: three at first, one more at each step, and all eight from 900
// on. After that only the rates change. They add up to 100 in each stage, and the last two stages
// have four of them instead of three.
LevelClassicModel EndlessTemplate() {
  return {.HexaBlocks = DrawBoard(kEndlessBoard),
          .Datas = {
              {{Blue, Green, Red}, 0, {30, 60, 10}},
              {{Blue, Green, Red, Yellow}, 50, {25, 60, 15}},
              {{Blue, Green, Red, Yellow, White}, 150, {20, 55, 25}},
              {{Blue, Green, Red, Yellow, White, Purle}, 350, {20, 50, 30}},
              {{Blue, Green, Red, Yellow, White, Purle, Cyan}, 600, {15, 50, 35}},
              {{Blue, Green, Red, Yellow, White, Purle, Cyan, Black}, 900, {10, 45, 45}},
              {{Blue, Green, Red, Yellow, White, Purle, Cyan, Black}, 1300, {5, 25, 50, 20}},
              {{Blue, Green, Red, Yellow, White, Purle, Cyan, Black}, 1800, {0, 10, 40, 50}},
          }};
}

}  // namespace hexpour
