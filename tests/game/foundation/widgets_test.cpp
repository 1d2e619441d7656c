/*
 * Plays the page carousel and the drag and drop widgets with a simulated pointer and clock.
 * Widgets get a fixed size and take presses, drags start from a widget's middle, and the tests
 * then read the current page or the order in which callbacks were heard.
 */
#include "game/theme/widgets.h"
#include "engine/time/ambient.h"
#include "game/foundation/widgets/ui_drag.h"
#include "game/foundation/widgets/ui_scroll.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  Node& Grip(Node& node) {
    node.SetSizeDelta(Vec2(300));
    node.Add<Graphic>().presses = Presses::Takes;
    node.Add<CanvasGroup>();
    return node;
  }

  // By screen pixels, from the middle of a node.
  void Drag(const Node& node, Vec2 by) {
    const Vec2 from = ScreenRect(node).Centre();
    PointerDown(from);
    for (const float part : {0.5f, 1.0f}) PointerMove(from + by * part);
    PointerUp();
  }

  // Of three pages.
  UIScroll& Carousel() {
    return Instantiate(canvas, "", [&](Node& strip) -> UIScroll& {
      auto& made = Grip(strip).Add<UIScroll>();
      made.SetCanvas(canvas);
      for (int page = 0; page < 3; ++page) made.contents.push_back(strip.AddChild());
      return made;
    });
  }

  Canvas& canvas = Root().AddChild().Add<Canvas>();
};

TEST_F(WidgetsTest, TheCarouselTurnsOnePageAtATimeAndGoesRound) {
  UIScroll& scroll = Carousel();
  scroll.CallStart();
  // The second start must not add a second timer: 3.5 seconds turn one page, not two.
  scroll.CallStart();
  Wait(3.5);
  EXPECT_EQ(scroll.currentContent, 1);

  // Hiding stops the automatic turning, so only the drags move the pages below. From page 1 a drag
  // to the right gives 0, another goes round to 2, one of 40 pixels is too short to turn, and one
  // to the left goes round to 0.
  scroll.OnHide();
  for (const auto& [by, page] : {std::pair{120, 0}, {120, 2}, {-40, 2}, {-120, 0}}) {
    Drag(scroll, {by, 0});
    Wait(1);
    EXPECT_EQ(scroll.currentContent, page);
    EXPECT_NEAR(ScreenRect(*scroll.contents[page]).Centre().x, 270, 0.01);
  }
}

// Its pages are offers that it shows in turn, which go on when the player leaves the shop alone.
TEST_F(WidgetsTest, TheCarouselGoesOnTurningOnAScreenAtRest) {
  UIScroll& scroll = Carousel();
  scroll.CallStart();
  Wait(AmbientClock::kRestAfter + AmbientClock::kSlowing + 1);
  // Makes sure that the ambient clock really has come to rest, since otherwise the turn below
  // would prove nothing.
  ASSERT_TRUE(AmbientTime().AtRest());
  const int before = scroll.currentContent;
  Wait(3);
  EXPECT_EQ(scroll.currentContent, (before + 1) % 3);
}

TEST_F(WidgetsTest, ADragFailsUnlessItEndsOnADrop) {
  std::string heard;
  Grip(theme::Box(canvas, "", {.at = {0, 400}})).Add<UIDrop>().SetUpEventDrop([&] { heard += "taken "; });
  auto& drag = Grip(theme::Box(canvas, "")).Add<UIDrag>();
  drag.SetCanvas(canvas);
  drag.SetUpEventDrop([&](Node&) { heard += "dropped "; });
  drag.SetUpEventDragEnd([&] { heard += "ended "; });
  drag.SetUpEventDragEndFailed([&] { heard += "failed "; });
  Frames();
  Drag(drag, {0, 200});
  Drag(drag, {0, -400});
  // On a hit the drop hears first, then the drag hears its drop and its end. On a miss the end is
  // followed by the failure.
  EXPECT_EQ(heard, "taken dropped ended ended failed ");
}

}  // namespace
}  // namespace hexpour
