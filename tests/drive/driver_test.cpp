/*
 * Checks the command driver through the answers it gives, the live game behind them and the built
 * program run as a process. Tests launch a game, send lines with Ask and compare the dumped JSON
 * or the game's own state. Options have to be set before the launch that uses them. The last test
 * starts the program itself and compares its output and exit status.
 */
#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/desktop/system.h"
#include "tests/support/journey.h"
#include "tests/support/process.h"

namespace hexpour {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The driver is tried on a canvas of the test's own, in front of whatever the game shows.
class DriverTest : public Journey {
 protected:
  Node& LaunchWithCanvas() {
    Launch();
    return Root().AddChild("Probe").Add<Canvas>(1'000'000);
  }

  static Node& AddPanel(Node& parent, std::string name, Vec2 at, Color color = kWhite) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchoredPosition(at);
    node.SetSizeDelta({200, 100});
    auto& image = node.Add<Image>();
    image.presses = Presses::Takes;
    image.color = color;
    return node;
  }

  Node& AddButton(Node& parent, std::string name, Vec2 at) {
    Node& node = AddPanel(parent, std::move(name), at);
    auto& button = node.Add<Button>();
    button.onClick.Subscribe(button, [this] { ++clicks; });
    return node;
  }

  std::string Ask(std::string_view line) { return game->Execute(line).Dump(); }

  int clicks = 0;
};

constexpr std::string_view kDone = R"({"ok":true})";

TEST_F(DriverTest, NamesWidgetsAfterTheirOwnersAndTapsOnlyWhatAPressReaches) {
  Node& canvas = LaunchWithCanvas();
  // The unnamed node between row and button does not start with a capital, so it is no owner and
  // the button still belongs to Row[2].
  Node& claim = AddButton(canvas.AddChild("Row[2]").AddChild(), "btnClaim", {-100, 400});
  claim.AddChild().Add<Text>("Claim");
  claim.AddChild("txtPrize").Add<Text>("50");
  AddButton(canvas, "btnHidden", {0, 0}).SetActive(false);
  AddButton(canvas, "btnCovered", {0, -400});
  // Added last in the same place, this panel lies in front of btnCovered and takes its presses.
  AddPanel(canvas, "", {0, -400});
  game->Wait(0.1);

  // Canvas units come out at half size in a window of 540 by 960: x is 270 - 100 / 2 = 220, and y,
  // counted down from the top, is 480 - 400 / 2 = 280.
  EXPECT_THAT(Ask("widgets"), HasSubstr(R"({"name":"Row[2].btnClaim","text":"Claim 50","x":220,"y":280,)"
                                        R"("w":100,"h":50,"pressable":true},{"name":"","text":"Claim",)"));
  EXPECT_EQ(TextOf("Row[2].txtPrize"), "50");
  EXPECT_THAT(Ask("tap Probe.btnHidden"), HasSubstr("is not shown"));
  EXPECT_THAT(Ask("tap Probe.btnCovered"), HasSubstr("would not reach"));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Ask("tap Row[2].btnClaim"), kDone);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, PointsAndPicturesCountFromTheTopLeftOfAWideWindow) {
  options.size = {800, 400};
  Node& button = AddButton(LaunchWithCanvas(), "btnUp", {-200, 600});
  button.Get<Image>()->color = Rgb(0x123456);
  game->Wait(0.1);
  const ShownWidget widget = game->Find("Probe.btnUp").value();
  EXPECT_LT(widget.x, 400);
  EXPECT_LT(widget.y, 200);
  EXPECT_EQ(game->Picture().pixels[widget.y * 800 + widget.x], (Rgba8{0x12, 0x34, 0x56, 255}));

  // The press starts on the button but is let go near the bottom of the window, so it must not
  // click.
  for (const auto& line :
       {fmt::format("down {} {}", widget.x, widget.y), std::string("move 400 390"), std::string("up")}) {
    EXPECT_EQ(Ask(line), kDone);
  }
  EXPECT_EQ(clicks, 0);
  game->Tap("Probe.btnUp");
  EXPECT_EQ(clicks, 1);

  // The path is all that follows the command, blanks included.
  EXPECT_EQ(Ask("shot " + saved.Root() + "/a frame.png"), kDone);
  EXPECT_TRUE(saved.Read("a frame.png").starts_with("\x89PNG"));
  EXPECT_THAT(Ask("shot " + saved.Root()), HasSubstr("cannot write"));
  EXPECT_GT(game->Execute("draw 2")["draw_calls"].AsInteger(), 0);
}

TEST_F(DriverTest, TheCalendarFollowsFramesAndAbsences) {
  Launch();
  Ask("wait 1.5");
  // 1.5 seconds at 60 frames a second.
  EXPECT_EQ(Time().FrameCount(), 90);
  Prefs().SetInt("probe", 1);
  Ask("away 3600");
  // An absence runs no frame, yet the clocks move on: 1.5 + 3600 = 3601.5 seconds.
  EXPECT_EQ(Time().FrameCount(), 90);
  EXPECT_NEAR(Time().RealNow(), 3601.5, 1e-6);
  EXPECT_EQ(Device().UtcNow(), options.now + 3601500ms);

  Launch();
  EXPECT_TRUE(Prefs().HasKey("probe")) << "going away saves, even if the game is then killed";
}

TEST_F(DriverTest, PassesOnKeysTextAndNetworkAndReportsEachEventOnce) {
  Launch();
  // One blank ends the command and the second belongs to the text; the carriage return is dropped.
  Ask("type  two words\r");
  EXPECT_EQ(Input().Typed(), " two words");
  Ask("key Space");
  EXPECT_TRUE(Input().KeyDown(Key::Space));
  Ask("network off");
  EXPECT_FALSE(Device().IsNetworkReachable());

  // Empties the list of anything noted since the launch, so that the next answer holds just the
  // two events below.
  game->Events();
  Device().PlaySound("click");
  Device().Vibrate(Impact::Medium);
  EXPECT_EQ(Ask("events"), R"({"ok":true,"events":[{"kind":"sound","name":"click","params":{}},)"
                           R"({"kind":"haptic","name":"medium","params":{}}]})");
  EXPECT_EQ(Ask("events"), R"({"ok":true,"events":[]})");
}

TEST_F(DriverTest, AMalformedCommandFailsAndDoesNothing) {
  Launch();
  // Among these are unknown words, missing or extra arguments, numbers that are negative, not
  // finite or followed by letters, and a byte that is not UTF-8.
  for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1s", "wait 1 2", "down 5",
                           "up 1", "key F13", "focus maybe", "draw 0", "place 0 x", "quit now", "tap \xff"}) {
    EXPECT_THAT(Ask(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
  }
  // No frame ran, so a bad wait is refused before it starts, and quit with an argument does not
  // quit.
  EXPECT_EQ(Time().FrameCount(), 0);
  EXPECT_FALSE(game->HasQuit());
}

TEST_F(DriverTest, TheProgramAnswersLineForLineAndQuitsAtTheEndOfInput) {
  const auto drive = [this](std::string_view input, std::string now = "2026-03-01T08:00:00Z") {
    return Process({ProgramFolder() / "hexpour-drive", "--data-dir", saved.Root(), "--now", now}, input);
  };
  // Input that ends without quit gets one more answer, for the quit that the program supplies.
  // After a given quit the later lines get none.
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0.1\ndance\n",
       "{\"ok\":true}\n{\"ok\":false,\"error\":\"there is no command dance\"}\n{\"ok\":true}\n"},
      {"quit\nwait 1\n", "{\"ok\":true}\n"},
  };
  for (const auto& [input, answers] : cases) {
    Process driver = drive(input);
    EXPECT_EQ(driver.Wait(), 0);
    EXPECT_EQ(driver.Output(), answers);
  }
  EXPECT_EQ(drive("", "noon").Wait(), 1);
}

}  // namespace
}  // namespace hexpour
