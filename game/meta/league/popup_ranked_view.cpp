// The page is always 1080 wide, and from 1440 to 2340 high: the list takes most of what there is to spare.
#include <fmt/core.h>

#include "engine/time/animator.h"
#include "engine/ui/canvas.h"
#include "game/meta/league/popup_ranked.h"
#include "game/theme/backdrop.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

using namespace theme;

// The winner's avatar, last to finish, is at full size at 0.2 + 0.5 = 0.7 seconds, so every podium
// track fits into this length. Changing the delays in AddStep means checking it again.
constexpr float kOpenLength = 0.8f;
// The board's upper edge, on which the podium stands.
constexpr Place kFloor{.at = {0, -215}, .anchor = {0.5f, 0.67f}};
constexpr Vec2 kRowSize{940, 104};
// From one row's middle to the next: rows 104 high leave gaps of 10.
constexpr float kRowPitch = 114;
// It is at once the height of the foot, the height at which the player's plate sits and the lower
// limit of the list's window, so the three move together.
constexpr float kOwnPanelY = 285;

struct Row {
  Node& plate;
  Text& place;
  Image& avatar;
  Text &name, &cups;
};

struct RowNames {
  const char *place, *avatar, *name, *cups;
};

// On a plate with a face, the texts are outlined in its colour.
Row FillRow(Node& plate, const RowNames& names, std::optional<Face> face = std::nullopt) {
  const auto addText = [&](const char* name, float x, float width, Vec2 align) -> Text& {
    const Vec2 at{x, 0}, box{width, 0};
    if (!face) return Label(plate, name, {.at = at, .box = box, .size = 50, .align = align});
    return Title(plate, name,
                 {.at = at, .box = box, .size = 52, .align = align, .outline = ColorsOf(*face).outline});
  };
  // Braces evaluate from left to right, so the children are added in the order of Row's fields.
  // Across the 940 of a row, the place spans -445 to -305, the avatar -284 to -196, the name -175
  // to 225 and the cups 260 to 440, so a wider part soon meets its neighbour.
  return {plate, addText(names.place, -375, 140, kCentre),
          Icon(plate, "avatar/1", {.at = {-240, 0}, .size = 88, .name = names.avatar}),
          addText(names.name, 25, 400, kLeft),
          Counter(plate, names.cups, {.at = {350, 0}, .size = {180, 68}, .icon = "trophy"})};
}

void AddHeader(Popup_Ranked& ranked, Clip& open) {
  constexpr Vec2 kCupAt{-390, -35};
  Node& header = Box(ranked, "", {.at = {0, 16}, .anchor = {0.5f, 0.91f}});
  Rays(header, kCupAt, 460, kWhite.WithAlpha(0.45f));
  ranked.txtRanked = Ribbon(header, "txtRanked", "", {.at = {110, 0}, .size = {820, 190}});
  ranked.txtTime = Counter(header, "txtTime", {.at = {350, -140}, .size = {280, 70}, .icon = "clock"});

  // The cup gets a box of its own because the clip scales the box while Sway moves the icon inside
  // it.
  Node& cup = Box(header, "", {.at = kCupAt});
  ranked.iconCup = Icon(cup, "cup_1", {.name = "iconCup"});
  Sway(*ranked.iconCup, 3, 3.2f);
  // Leagues count from 1 in the sprite names but from 0 in the list: entry 0 is cup_1 and entry 5
  // is cup_6. The list is appended to, so a view must be built just once for each popup.
  for (int league = 1; league <= EnumCount<RankedType>(); ++league) {
    ranked.sprCupBigs.push_back(IconSprite(fmt::format("cup_{}", league)));
  }
  open.Scale(header, {{0, 0.8f}, {kOpenTime, 1, Ease::OutBack}})
      .Scale(cup, {{0.1f, 0}, {0.45f, 1, Ease::OutBack}});
}

// One place on the podium. The member pointers say which fields of the popup AddStep has to fill,
// so one function serves all three places.
struct Step {
  int place;
  float x, height, avatarSize;
  Ref<Image> Popup_Ranked::*avatar;
  Ref<Text> Popup_Ranked::*name, Popup_Ranked::*cups;
};

// From the back to the front.
constexpr Step kSteps[] = {
    {3, 325, 192, 150, &Popup_Ranked::imgTop3Avatar, &Popup_Ranked::txtTop3Name,
     &Popup_Ranked::txtTop3CountCup},
    {2, -325, 216, 150, &Popup_Ranked::imgTop2Avatar, &Popup_Ranked::txtTop2Name,
     &Popup_Ranked::txtTop2CountCup},
    {1, 0, 252, 176, &Popup_Ranked::imgTop1Avatar, &Popup_Ranked::txtTop1Name,
     &Popup_Ranked::txtTop1CountCup},
};

// A column that rises from behind the board, the winner's last. Its origin is the middle of its top.
void AddStep(Popup_Ranked& ranked, Node& floor, const Step& step, Clip& open) {
  // The pattern arrives as an argument, so fmt can't check it while compiling and needs runtime().
  // For place 2, "txtTop{}Name" gives "txtTop2Name".
  const auto field = [&](const char* pattern) { return fmt::format(fmt::runtime(pattern), step.place); };
  Node& column = Box(floor, "", {.at = {step.x, step.height}});
  Box(column, "", {.at = {0, -124}, .size = {330, 340}}).Add<Image>(field("league/step_{}"));
  ranked.*step.name = Title(column, field("txtTop{}Name"), {.at = {0, -76}, .box = {290, 0}, .size = 50});
  ranked.*step.cups =
      Counter(column, field("txtTop{}CountCup"), {.at = {4, -148}, .size = {150, 58}, .icon = "trophy"});

  const float size = step.avatarSize;
  // Avatar, medal and crown hang on one holder at the column's top, so a single scale track makes
  // them grow together from there.
  Node& holder = Box(column, "", {.at = {0, -12}});
  ranked.*step.avatar =
      Icon(holder, "avatar/1", {.at = {0, size / 2}, .size = size, .name = field("imgTop{}Avatar")});
  Icon(holder, field("medal_{}"), {.at = {size / 2 + 4, 36}, .size = 88});
  if (step.place == 1) {
    Sway(Icon(holder, "crown", {.at = {0, size + 26}, .size = 110}), 4);
    Sparkles(holder, "", {.at = {0, size / 2}, .size = {340, 260}});
  }

  // Third place starts at 0, second at 0.1 and first at 0.2 seconds.
  const float start = 0.1f * (kPodiumPlaces - step.place);
  // The last key repeats the height at which the column was placed, so the animation ends on the
  // layout. The holder starts 0.2 seconds after its column, while that is still rising.
  open.Y(column, {{start, -60}, {start + 0.35f, step.height, Ease::OutBack}})
      .Scale(holder, {{start + 0.2f, 0}, {start + 0.5f, 1, Ease::OutBack}});
}

// Makes the 20 rows for the opponents below the podium and one for the player, but gives them no
// positions: ArrangeRows does that.
void AddList(Popup_Ranked& ranked, Node& board) {
  ranked.scroll = Scroll(board, "scroll", {}, 0);
  Node& window = *ranked.scroll;
  window.Stretch();
  // The window ends where the foot of the player's panel begins.
  window.SetOffsets({36, kOwnPanelY}, {-36, -38});
  Node& content = *ranked.scroll->content;

  for (int i = 0; i < kOpponents - kPodiumPlaces; ++i) {
    Node& plate = Panel(
        content, {.anchor = kTop, .size = kRowSize, .radius = 30, .name = fmt::format("TaskRanked[{}]", i)});
    const Row row = FillRow(plate, {"txtSTT", "imgIcon", "txtName", "txtCup"});
    auto& task = plate.Add<TaskRanked>();
    task.rect = plate;
    task.txtSTT = row.place;
    task.imgIcon = row.avatar;
    task.txtName = row.name;
    task.txtCup = row.cups;
    ranked.taskRankeds.emplace_back(task);
  }

  const Row own = FillRow(
      Panel(content, {.anchor = kTop,
                      .size = kRowSize,
                      .color = ColorsOf(Face::Green).fill,
                      .radius = 30,
                      .outlined = true,
                      .name = "rectUserInScroll"}),
      {"txtUserSTTInScroll", "imgUserAvatarInScroll", "txtUserNameInScroll", "txtUserCountCupInScroll"},
      Face::Green);
  ranked.rectUserInScroll = own.plate;
  ranked.txtUserSTTInScroll = own.place;
  ranked.imgUserAvatarInScroll = own.avatar;
  ranked.txtUserNameInScroll = own.name;
  ranked.txtUserCountCupInScroll = own.cups;
}

// The list scrolls away beneath it.
void AddOwnPanel(Popup_Ranked& ranked, Node& board) {
  // The foot comes before the plate so that the plate is drawn over its upper edge.
  auto& foot =
      Box(board, "", {.at = {0, kOwnPanelY / 2}, .anchor = kBottom, .size = {1080, kOwnPanelY}}).Add<Image>();
  foot.color = kNavy;
  auto& plate = Box(board, "", {.at = {0, kOwnPanelY}, .anchor = kBottom, .size = {1050, 150}}).Add<Image>();
  SkinAsButton(plate, Face::Gold);
  const Row own = FillRow(Box(plate, "", {.at = {0, 7}}),
                          {"txtUserSTT", "imgUserAvatar", "txtUserName", "txtUserCountCup"}, Face::Gold);
  ranked.txtUserSTT = own.place;
  ranked.imgUserAvatar = own.avatar;
  ranked.txtUserName = own.name;
  ranked.txtUserCountCup = own.cups;
}

}  // namespace

// Stacks the rows from the top, with the player's own among them if it is active, so it has to run
// again whenever that row is switched on or off. Rows stand at -68, -182, -296 and so on; the
// player's is the fourth, at -410.
void ArrangeRows(Popup_Ranked& ranked) {
  std::vector<Node*> rows;
  for (const TaskRanked* task : ranked.taskRankeds) rows.push_back(task->rect);
  if (ranked.rectUserInScroll->ActiveSelf())
    rows.insert(rows.begin() + kOpponentsAbove, ranked.rectUserInScroll);
  // Half a row is added because positions are those of the rows' middles. After the loop the depth
  // is one pitch past the last row: with 21 rows 68 + 21 * 114 = 2462, which makes the content
  // 2492 high.
  float depth = 16 + kRowSize.y / 2;
  for (Node* row : rows) row->SetAnchoredPosition({0, -std::exchange(depth, depth + kRowPitch)});
  // The last row comes clear of the player's panel.
  ranked.scroll->SetContentHeight(depth + 30);
}

// Builds from back to front: the podium comes before the board, which hides the columns until they
// rise. The parts all add their tracks to the one "open" clip, so it has to exist before them.
void BuildView(Popup_Ranked& ranked) {
  ranked.GetNode().Stretch();
  Backdrop::AddTo(ranked).mat = {.light = ColorsOf(Face::Violet).fill,
                                 .dark = ColorsOf(Face::Violet).outline};
  Clip& open = ranked.GetNode().Add<Animator>().AddClip("open", kOpenLength);
  open.Event(0.3f, [&ranked] { ranked.OnShowSound(); });

  Node& floor = Box(ranked, "", kFloor);
  Rays(floor, {0, 320}, 900, kGold.WithAlpha(0.4f));
  for (const Step& step : kSteps) AddStep(ranked, floor, step, open);
  AddHeader(ranked, open);

  Node& board = Frame(ranked, "", {});
  // The board's top uses the same anchor and offset as kFloor, so the podium stands on it at any
  // page height: at 1440 both lie 749.8 above the bottom, at 2340 both lie 1352.8 above it.
  board.SetAnchors(kBottomLeft, {1, kFloor.anchor.y});
  board.SetOffsets({14, 0}, {-14, kFloor.at.y});
  AddList(ranked, board);
  AddOwnPanel(ranked, board);

  Node& rows = *ranked.scroll->content;
  // One group on the content fades all the rows with a single track. The player's panel lies
  // outside it and doesn't fade.
  rows.Add<CanvasGroup>();
  open.Alpha(rows, {{0, 0}, {kOpenTime, 1}});
}

}  // namespace hexpour
