/*
 * Builds the log panel: a bar of filter chips with two buttons, over a scrolling list of coloured
 * lines. AddLogPanel fills in the fields of a UIDebugLog and gives it a disabled Text. TintedLines
 * watches that Text and draws its content as rows in the scroll view, so the two components share
 * nothing but the string.
 */
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/values/extensions.h"
#include "tools/debug/consoles/color_tags.h"
#include "tools/debug/panels/controls.h"
#include "tools/debug/panels/test_scene_views.h"

namespace hexpour {
namespace {

constexpr float kWidth = 940, kTextWidth = 890;
constexpr float kAboveBanner = 170;
constexpr float kBarY = -56, kBarHeight = 76;
constexpr size_t kLinesKept = 50;

struct Filter {
  LogType type;
  const char* label;
  Color color;
};

// Service is second, which is where the lines from before the panel belong.
constexpr Filter kFilters[] = {
    {LogType::Ads, "Ads", Rgb(0xffc928)},
    {LogType::Service, "Service", Rgb(0x7fe8ea)},
    {LogType::PopupAndScreen, "Screens", Rgb(0xd3b0ff)},
    {LogType::Bypass, "Bypass", Rgb(0xf4f1ea)},
};

// Shows a text with colour tags as a row for each line, in that line's colour, and keeps the last in view.
class TintedLines : public Component {
 public:
  Ref<Text> source;
  Ref<ScrollView> scroll;

 private:
  void LateUpdate() override {
    // The text is compared in every frame, but the rows are rebuilt only when it differs from the
    // copy kept here.
    if (shown_ == source->GetText()) return;
    shown_ = source->GetText();
    // The rows hang from one sheet, so destroying it clears the whole list before the new one is
    // built.
    if (rows_) Destroy(*rows_);
    rows_ = theme::Sheet(*scroll->content);
    float height = 0;
    Color color = kWhite;
    for (const std::string_view line : SplitAt(shown_, '\n')) {
      const TintedLine tinted = ReadColorTags(line);
      // A line without a colour of its own takes the colour of the line before it; until a first
      // colour is read, lines are white.
      color = tinted.color.value_or(color);
      Text& row = theme::Label(*rows_, "",
                               {.at = {0, -height},
                                .anchor = theme::kTop,
                                .box = {kTextWidth, 0},
                                .size = 34,
                                .text = tinted.text,
                                .align = theme::kTopLeft,
                                .color = color});
      // Wrapping has to be on before the bounds are read below, because a long line takes more
      // height and the next row starts under it, 10 further down.
      row.style.wrap = true;
      height += row.Bounds().Size().y + 10;
    }
    scroll->SetContentHeight(height);
    scroll->SetOffset(height);
  }

  std::string shown_;
  Ref<Node> rows_;
};

void AddFilter(UIDebugLog& log, const Filter& filter) {
  // Taken before the lists grow, so it is this filter's place in all four of them. They must grow
  // together, since an index stands for the same filter in each. It also places the chip: the
  // first is centred at 100 and the second at 266, which leaves 10 between chips 156 wide.
  const size_t index = log.acceptedLogs.size();
  Image& chip = theme::Panel(log, {.at = {100 + index * 166, kBarY},
                                   .anchor = theme::kTopLeft,
                                   .size = {156, kBarHeight},
                                   .name = fmt::format("filterToggle[{}]", index)});
  chip.presses = Presses::Takes;
  theme::Label(chip, "", {.size = 36, .text = filter.label});
  log.acceptedLogs.push_back(filter.type);
  log.colors.push_back(filter.color);
  log.filterImgs.push_back(chip);
  log.filterToggle.push_back(chip.GetNode().Add<Button>());
}

}  // namespace

UIDebugLog& AddLogPanel(Node& parent, float top) {
  Node& node = theme::Panel(parent, {.color = theme::kDim.WithAlpha(0.92f), .name = "UIDebugLog"});
  node.SetAnchors(theme::kBottom, theme::kTop);
  // The height follows the parent, as the lower edge hangs from its bottom and the upper one from
  // its top. The width stays 940, half to each side of the middle.
  node.SetOffsets({-kWidth / 2, kAboveBanner}, {kWidth / 2, -top});
  auto& log = node.Add<UIDebugLog>();
  log.maxLog = kLinesKept;
  for (const Filter& filter : kFilters) AddFilter(log, filter);
  log.deleteLog = controls::PlainButton(node, "deleteLog",
                                        {.at = {-182, kBarY},
                                         .anchor = theme::kTopRight,
                                         .size = {140, kBarHeight},
                                         .face = Face::Blue,
                                         .label = "Clear"});
  log.close = controls::PlainButton(node, "close",
                                    {.at = {-60, kBarY},
                                     .anchor = theme::kTopRight,
                                     .size = Vec2(kBarHeight),
                                     .face = Face::Red,
                                     .icon = "close"});

  // The panel's own text has tags in it, so it is read and not drawn.
  log.txt = node.AddChild().Add<Text>();
  log.txt->SetEnabled(false);
  auto& lines = node.Add<TintedLines>();
  lines.source = log.txt;
  lines.scroll = theme::Scroll(node, "", {}, 0);
  Node& window = *lines.scroll;
  window.Stretch();
  // The bar's middle is 56 below the top, so twice that, 112, keeps the rows clear of the whole
  // bar.
  window.SetOffsets({0, 16}, {0, 2 * kBarY});
  return log;
}

}  // namespace hexpour
