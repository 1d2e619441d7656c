/*
 * Drives widgets with fed input and frames, and checks who gets a press, how it ends, and how
 * text, lists and pictures fit their room. The widgets stand on one canvas that is tied to one
 * camera. Input takes effect as frames run, so a test that feeds events directly also decides
 * which of them share a frame.
 */
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/draw/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/camera.h"
#include "platform/desktop/disk_store.h"
#include "platform/desktop/offscreen_view.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace hexpour {
namespace {

class InterfaceTest : public EngineTest {
 protected:
  Node& Plate(Node& parent, Vec2 size = {200, 200}) {
    Node& node = parent.AddChild();
    node.SetSizeDelta(size);
    node.Add<Graphic>().presses = Presses::Takes;
    return node;
  }

  Button& CountingButton(Node& parent) {
    auto& button = Plate(parent).Add<Button>();
    button.onClick.Subscribe(button, [this] { ++clicks; });
    return button;
  }

  Camera& camera = Root().AddChild().Add<Camera>();
  Canvas& canvas = Root().AddChild().Add<Canvas>(1, &camera);
  // The centre of a screen of 540 by 960, where a Plate lies unless it is moved.
  const Vec2 middle{270, 480};
  int clicks = 0;
};

TEST_F(InterfaceTest, AWidgetKeepsItsAnchorAndStandsInTheCamerasWorld) {
  Node& corner = Plate(canvas);
  corner.SetAnchors({1, 1}, {1, 1});
  camera.GetNode().SetEulerAngles({53, 0, 0});
  Screen().SetDisplay({.size = {2000, 800}});
  Frames();
  // Set after the last frame, so both places must be right without another one. The corner is
  // expected at x 600, not 2000, as the game's screen is here 3/4 as wide as it is high.
  camera.SetOrthographicSize(12);
  EXPECT_LT(glm::distance(ScreenRect(corner).Centre(), Vec2(600, 800)), 0.1f);
  EXPECT_LT(glm::distance(camera.WorldToScreenPoint(corner.Position()), Vec2(600, 800)), 0.1f);
}

TEST_F(InterfaceTest, OnlyThePlayersOwnReleaseOverThePressedButtonClicks) {
  Button& button = CountingButton(canvas);
  Input().FeedPointerDown(middle);
  Input().FeedPointerUp(middle);
  Frames(2);
  EXPECT_EQ(clicks, 1) << "a tap within one frame";

  PointerDown(middle);
  PointerMove({10, 10});
  PointerUp();

  PointerDown(middle);
  // Losing the focus ends the press: the pointer counts as released and the button returns to its
  // size, but no click follows.
  run->SetFocus(false);
  Frames();
  EXPECT_TRUE(Input().PointerUp());
  EXPECT_EQ(button.GetNode().LocalScale().x, 1);

  PointerDown(middle);
  // Under a cover neither the held press nor a new click may reach the button.
  TheScene().SetCover(&Root().AddChild());
  Frames(3);
  Click(button);
  TheScene().SetCover(nullptr);
  Frames();
  EXPECT_TRUE(Input().PointerUp()) << "the game sees the release that it missed";
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, NoPressStaysHeldHoweverACoverLifts) {
  Node& holder = Root().AddChild();
  PointerDown(middle);
  TheScene().SetCover(&holder.AddChild());
  Frames();
  Destroy(holder);
  Frames(2);
  EXPECT_TRUE(Input().PointerUp()) << "the cover went with its parent";

  Button& button = CountingButton(canvas);
  PointerDown(middle);
  // The second cover is set before any frame has run since the first lifted, so the release has to
  // outlast both.
  for (int i = 0; i < 2; ++i) {
    TheScene().SetCover(&button.GetNode());
    Frames(2);
    TheScene().SetCover(nullptr);
  }
  Frames();
  EXPECT_TRUE(Input().PointerUp()) << "one cover followed another";

  // This press begins while the cover is up, so letting go over the uncovered button must not
  // count as a click.
  TheScene().SetCover(&button.GetNode());
  PointerDown(middle);
  TheScene().SetCover(nullptr);
  PointerUp();
  EXPECT_EQ(button.GetNode().LocalScale().x, 1) << "it lifted under the player's finger";
  EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, WhatIsInFrontDecidesWhoGetsAPress) {
  Button& button = CountingButton(canvas);
  Node& front = Plate(canvas);
  auto& group = front.Add<CanvasGroup>();
  Click(button);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(IsPressTaken());

  group.blocksRaycasts = false;
  Click(button);
  EXPECT_EQ(clicks, 1);

  group.blocksRaycasts = true;
  // A graphic that shares its presses leaves them untaken, even though it lies in front.
  front.Get<Graphic>()->presses = Presses::Shares;
  Click(front);
  EXPECT_FALSE(IsPressTaken());
}

TEST_F(InterfaceTest, DraggingAListCancelsTheClickFlingsOnAndComesToRestWithinItsEnds) {
  Node& window = canvas.GetNode().AddChild();
  window.SetSizeDelta({400, 400});
  // Content of 1000 in a window of 400 can move by 600 at most, which is where the fling has to
  // stop.
  ScrollView& view = ScrollView::AddTo(window, 1000);
  Button& row = CountingButton(*view.content);
  view.SetOffset(300);

  PointerDown(middle);
  for (float y = 15; y <= 45; y += 15) PointerMove(middle + Vec2(0, y));
  PointerUp();
  // 45 pixels are 90 units at half scale, so the drag alone leads from 300 to about 390; the rest
  // of the way to 600 is the fling.
  EXPECT_LT(view.Offset(), 450);
  Wait(3);
  EXPECT_EQ(view.Offset(), 600);
  Click(row);  // clipped away by now
  EXPECT_EQ(clicks, 0);

  PointerMove(middle);
  Input().FeedWheel(100);
  Frames();
  EXPECT_EQ(view.Offset(), 0);
}

TEST_F(InterfaceTest, TextWrapsAndShrinksUntilItFits) {
  for (const bool wrap : {false, true}) {
    auto& text = Plate(canvas, {300, 120}).Add<Text>("Many more wörds than such a small box can hold 日本");
    text.style = {.size = 60, .wrap = wrap};
    EXPECT_LE(text.Bounds().Size().x, 300.1f);
    EXPECT_LE(text.Bounds().Size().y, 120.1f);
    // On a single line the text must shrink to 25 or less to fit the width; wrapped, it can stay
    // larger.
    EXPECT_EQ(text.FittedSize() > 25, wrap);
  }
}

TEST_F(InterfaceTest, BlanksAtABreakMakeNoEmptyLine) {
  auto& text = Plate(canvas, {0, 0}).Add<Text>("word");
  text.style.wrap = true;
  // The width comes from the word itself, with 1 to spare, so a second word has to go on a new
  // line.
  text.GetNode().SetSizeDelta({text.Bounds().Size().x + 1, 1000});
  const auto heightOf = [&text](const char* words) { return text.SetText(words), text.Bounds().Size().y; };
  EXPECT_EQ(heightOf("word "), heightOf("word"));
  EXPECT_EQ(heightOf("word \nword"), heightOf("word word"));
  EXPECT_GT(heightOf("word\n\nword"), heightOf("word word"));
}

TEST_F(InterfaceTest, APictureLargerThanAnAtlasPageIsDrawnCoarser) {
  const TempFolder folder;
  WritePng({2160, 8, std::vector<Rgba8>(2160 * 8)}, folder / "wide.png");
  assets.Write("art/wide.png", ReadFile(folder / "wide.png"));
  // At 2160 the picture is wider than a page and is halved to 1080. Multiplying uv by the page
  // size gives the width in pixels.
  EXPECT_NEAR(PerRun<Atlas>().Find("wide", 2).uv.Size().x * kAtlasPageSize, 1080, 0.1f);
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersUpToItsLimit) {
  auto& field = Plate(canvas).Add<InputField>();
  field.label = field.GetNode().AddChild().Add<Text>();
  field.caret = field.label->GetNode().AddChild();
  field.characterLimit = 4;
  std::string entered;
  field.onEndEdit.Subscribe(field, [&](const std::string& text) { entered = text; });
  Click(field);
  // Backspace removes the whole ë, two bytes in UTF-8, and leaves Zo. Then é goes in, the line
  // break is dropped, x fills the fourth place and yz is refused.
  Input().FeedText("Zoë");
  Input().FeedKey(Key::Backspace, true);
  Input().FeedText("é\nxyz");
  Input().FeedKey(Key::Return, true);
  Frames();
  EXPECT_EQ(entered, "Zoéx");
  EXPECT_FALSE(Input().IsTyping());
}

TEST_F(InterfaceTest, ADropdownListsItsOptionsOverWhatFollowsIt) {
  auto& dropdown = Plate(canvas, {300, 100}).Add<Dropdown>();
  dropdown.caption = dropdown.GetNode().AddChild().Add<Text>();
  dropdown.SetOptions({"one", "two"});
  // Rows are built in the order of the options, so this ends as the row for two. It turns empty
  // once that row is destroyed.
  Ref<Node> lastRow;
  dropdown.buildRow = [&](Node& row, const std::string&, bool) { lastRow = row; };
  // This button comes later in the scene and lies where the list opens, so it would get the click
  // if the list did not rise above it.
  CountingButton(canvas).GetNode().SetAnchoredPosition({0, -200});
  Click(dropdown);
  Click(*lastRow);
  EXPECT_EQ(dropdown.caption->GetText(), "two");
  EXPECT_FALSE(lastRow);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace hexpour
