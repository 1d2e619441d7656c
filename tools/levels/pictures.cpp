/*
 * Draws the survey as a chart and the boards as a sheet, both as SVG text that the caller saves.
 * Small helpers each return an element as a string; the two public functions string these together
 * and wrap them with Document. SVG paints in the order of the text, so later pieces cover earlier
 * ones. Its y axis points down, so heights are turned over on the way.
 */
#include "tools/levels/pictures.h"

#include <fmt/format.h>

#include "game/board/level_file.h"
#include "tools/levels/view.h"

namespace hexpour {
namespace {

constexpr const char* kInk = "#232a5c";
// Indexed by the number of a HexaColor, so the order must follow that enum, and a new colour needs
// an entry here.
constexpr const char* kTileColors[] = {"#3b8bff", "#46c84b", "#ff4d55", "#ffc928",
                                       "#f4f1ea", "#a35cf0", "#2fdce0", "#3a3d4d"};
// By HexaTypeUnlock.
constexpr struct {
  const char* fill;
  // A format for the slot's ValueLock: `${}` with 40 gives $40. `ad` leaves the value out, and an
  // empty mark draws nothing.
  const char* mark;
} kSlotLooks[] = {{"#c4cff5", ""},   {"#7d86b8", "ad"}, {"#e0b84a", "${}"}, {"#7d86b8", "{}"},
                  {"#5c9a4a", "{}"}, {"#8fe3f7", "{}"}, {"#b97d45", "{}"}};

// SVG has no background of its own, so a white rectangle goes in ahead of the body.
std::string Document(Vec2 size, const std::string& body) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" fill="{}">)"
      "\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n{}</svg>\n",
      size.x, size.y, kInk, body);
}

std::string Text(Vec2 at, std::string_view text, int size, const char* anchor = "middle",
                 const char* color = kInk) {
  // SVG sets text by its baseline. Lowering that by 0.35 of the size centres the text on `at`: 5.6
  // units for size 16.
  return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" font-size="{}" text-anchor="{}" fill="{}">{}</text>)"
                     "\n",
                     at.x, at.y + size * 0.35f, size, anchor, color, text);
}

std::string Points(const std::vector<Vec2>& points) {
  std::string text;
  for (Vec2 point : points) text += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
  return text;
}

std::string Line(const std::vector<Vec2>& points, const char* color) {
  return fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-linejoin="round"/>)"
                     "\n",
                     Points(points), color);
}

// A polygon closes itself, so six corners are enough.
std::string Hexagon(Vec2 middle, float radius, const char* color) {
  std::vector<Vec2> corners;
  for (int corner = 0; corner < 6; ++corner) corners.push_back(middle + radius * Direction(60.0f * corner));
  return fmt::format(R"(<polygon points="{}" fill="{}"/>)"
                     "\n",
                     Points(corners), color);
}

// Levels across, and 0 to 100 up.
struct Panel {
  Rect area;

  // Gives the panel fractions across and down. A value of 25 lies 0.75 of the way down, 100 at the
  // top edge, and anything more above the panel.
  Vec2 At(int level, int value) const {
    return area.At({static_cast<float>(level) / kLevelCount, 1 - value / 100.0f});
  }

  std::string Axes(std::string_view title) const {
    std::string svg = Text(area.min - Vec2(0, 22), title, 16, "start");
    for (int value = 0; value <= 100; value += 20) {
      svg += Line({At(0, value), At(kLevelCount, value)}, "#dde1f0");
      svg += Text(At(0, value) - Vec2(8, 0), std::to_string(value), 12, "end");
    }
    for (int level = 50; level <= kLevelCount; level += 50)
      svg += Text(At(level, 0) + Vec2(0, 14), std::to_string(level), 12);
    return svg;
  }

  // `value` picks the number to plot from a survey entry. The survey must not be empty, since the
  // name is written level with the last point. Where levels were skipped, the line runs straight
  // across the gap.
  std::string Series(const Survey& survey, std::string_view name, const char* color, auto value) const {
    std::vector<Vec2> points;
    for (const auto& [level, figures] : survey) points.push_back(At(level, value(figures)));
    return Line(points, color) + Text({area.max.x + 8, points.back().y}, name, 13, "start", color);
  }
};

std::string DrawBoardAt(const LevelData& level, Vec2 middle) {
  constexpr float kScale = 10;
  // In board order, so positions[i] belongs to HexaBlocks[i]; the loop relies on it.
  const std::vector<Vec2> positions = CentredPositions(ShapeOf(level.HexaBlocks));
  std::string svg = Text(
      middle + Vec2(0, 65),
      fmt::format("{}: {} tiles, {} colours", level.Level, level.LevelRequirment, level.Colors.size()), 10);
  for (size_t i = 0; i < positions.size(); ++i) {
    const HexaData& slot = *level.HexaBlocks[i];
    // The minus turns the board over, from y pointing up to y pointing down.
    const Vec2 at = middle + positions[i] * Vec2(kScale, -kScale);
    const auto& look = kSlotLooks[static_cast<int>(slot.Type)];
    // Slot radius 11.4 against 7.5 for the tile, so the slot's own colour still shows as a rim
    // around a stack.
    svg += Hexagon(at, 1.14f * kScale, look.fill);
    if (!slot.Datas.empty())
      svg += Hexagon(at, 0.75f * kScale, kTileColors[static_cast<int>(slot.Datas.back().Color)]);
    // The format is chosen while running, which fmt accepts only through `runtime`. A malformed
    // mark would thus throw here instead of failing to compile.
    if (*look.mark) svg += Text(at, fmt::format(fmt::runtime(look.mark), slot.ValueLock), 9);
  }
  return svg;
}

}  // namespace

std::string DrawChart(const Survey& survey) {
  // The panels end at 1290 in a picture 1400 wide; the rest holds the names of the series.
  const Panel wins{{{50, 50}, {1290, 310}}};
  const Panel length{{{50, 390}, {1290, 650}}};
  return Document({1400, 690}, wins.Axes("Games won by level, in percent") +
                                   wins.Series(survey, "reference", "#2a6fdb",
                                               [](auto& figures) { return figures.reference.win_percent; }) +
                                   wins.Series(survey, "at random", "#d9534f",
                                               [](auto& figures) { return figures.random.win_percent; }) +
                                   length.Axes("Placements in a win, by level") +
                                   length.Series(survey, "reference", "#2a6fdb",
                                                 [](auto& figures) { return figures.reference.placements; }));
}

std::string DrawContactSheet(std::span<const LevelData> levels) {
  constexpr size_t kColumns = 12;
  constexpr Vec2 kCell{140, 140};
  std::string svg;
  for (size_t i = 0; i < levels.size(); ++i) {
    // Fills row by row. The board at i = 13 falls in column 1, row 1, with its middle at (210,
    // 203). The middle is a little high in its cell so that the caption, 65 lower at 268, stays
    // above the cell's end at 280.
    svg += DrawBoardAt(levels[i], kCell * (Vec2(i % kColumns, i / kColumns) + Vec2(0.5f, 0.45f)));
  }
  // Rounds up, so that a row begun gets its full height: 25 boards take 3 rows.
  return Document(kCell * Vec2(kColumns, (levels.size() + kColumns - 1) / kColumns), svg);
}

}  // namespace hexpour
