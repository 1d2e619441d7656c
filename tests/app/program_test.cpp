// The real program, started as a player starts it.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>

#include "platform/desktop/disk_store.h"
#include "platform/desktop/system.h"
#include "tests/support/process.h"
#include "tests/support/virtual_display.h"

namespace hexpour {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// Each test has its own temporary folder, which serves as the game's data home and also holds the
// files that a test prepares.
class ProgramTest : public testing::Test {
 protected:
  // The game sees nothing of the desktop that the tests may be running on.
  Process Start(const Words& options, const Words& variables = {}) {
    Words command{"env", "--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=XDG_RUNTIME_DIR"};
    command.insert(command.end(),
                   {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.Root()});
    // These follow the defaults because env lets a later assignment win: SDL_AUDIODRIVER=none
    // replaces dummy.
    command.insert(command.end(), variables.begin(), variables.end());
    // Must come after the assignments, since env takes the first word without an equals sign as
    // the command to run.
    command.push_back(program);
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
  }

  static void ExpectRefusal(Process game, const std::string& reason) {
    EXPECT_EQ(game.Wait(), 1) << reason;
    // The whole error output must match, and neither side of the reason admits a line break, so a
    // second line fails the test. The reason is itself read as a pattern, in which a dot matches
    // any character.
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("hexpour: [^\n]*" + reason + "[^\n]*\n"));
  }

  TempFolder folder;
  DiskStore home{folder.Path()};
  std::filesystem::path program = ProgramFolder() / "hexpour";
};

TEST_F(ProgramTest, GivesItsHelpAndVersionWithoutADisplay) {
  for (const auto& [option, answer] : {std::pair{"--help", "--data-dir"}, {"--version", "Hexpour 1."}}) {
    // No DISPLAY is passed, so both options have to be answered without opening a window.
    Process game = Start({option});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(answer));
  }
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
  home.Write("torn.json", "{\n\"remote_config_url\": ");
  home.Write("list.json", "[]");
  home.Write("type.json", R"({"remote_config_url": 7})");
  // Lives until the test ends, so the game finds the folder in use by another holder.
  const DataFolder held(folder / "held");
  // Opening a pipe for reading normally blocks until there is a writer, and this one has none, so
  // a game that simply opened it would hang.
  ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);

  const std::pair<Words, std::string> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--settings", folder / "absent.json"}, "absent.json"},
      {{"--settings", folder / "torn.json"}, "torn.json"},
      {{"--settings", folder / "list.json"}, "must be an object"},
      {{"--settings", folder / "type.json"}, "remote_config_url must be a text"},
      {{"--settings", "/dev/zero"}, "/dev/zero: it is not a regular file"},
      {{"--settings", folder / "pipe.json"}, "pipe.json: it is not a regular file"},
      {{"--data-dir", folder / "list.json"}, "cannot make the folder"},
      {{"--data-dir", held.Root()}, "another running copy"},
      {{}, "no display"},
  };
  for (const auto& [options, reason] : cases) ExpectRefusal(Start(options), reason);

  // exchange points program at the new path and returns the old one, so the binary is copied to a
  // folder without assets and the next Start runs that copy.
  std::filesystem::copy(std::exchange(program, folder / "alone"), folder / "alone");
  ExpectRefusal(Start({}), "assets/settings.json is missing");
}

using SlowProgramTest = ProgramTest;

TEST_F(SlowProgramTest, DrawsAndQuitsInOrderHoweverItIsAsked) {
  const VirtualDisplay display;
  // Zero is no signal here: it stands for closing the window.
  for (const int signal : {0, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    Process game = Start({"--verbose"}, {"DISPLAY=" + display.Name()});
    // Waits for a picture, so that the request to quit meets a running game and not one still
    // starting.
    ASSERT_TRUE(Eventually([&] { return display.ShowsPicture("Hexpour"); })) << game.Errors();
    signal ? game.Signal(signal) : display.Close("Hexpour");
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), HasSubstr("Hexpour has quit"));
  }
  // The game keeps its data in this folder under XDG_DATA_HOME, which Start sets to the test's own
  // folder.
  EXPECT_TRUE(home.Exists("hexpour"));
}

TEST_F(SlowProgramTest, RunsFromThePrefixThatItIsInstalledTo) {
  // The folder of the program under test serves as the build tree to install from.
  Process install({"cmake", "--install", ProgramFolder(), "--prefix", folder / "prefix"});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();
  EXPECT_TRUE(home.Exists("prefix/share/applications/hexpour.desktop"));
  EXPECT_TRUE(home.Exists("prefix/share/icons/hicolor/scalable/apps/hexpour.svg"));

  const VirtualDisplay display;
  // Start runs whatever program names, so from here on it is the installed copy.
  program = folder / "prefix/bin/hexpour";
  Process game = Start({}, {"DISPLAY=" + display.Name()});
  ASSERT_TRUE(Eventually([&] { return display.ShowsPicture("Hexpour"); })) << game.Errors();
  display.Close("Hexpour");
  EXPECT_EQ(game.Wait(), 0);
}

TEST_F(SlowProgramTest, RunsSilentWithoutAnAudioDevice) {
  const VirtualDisplay display;
  Process game = Start({}, {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=none"});
  ASSERT_TRUE(Eventually([&] { return display.ShowsPicture("Hexpour"); })) << game.Errors();
  display.Close("Hexpour");
  EXPECT_EQ(game.Wait(), 0);
  // The warning must be the first thing written, and the clean exit above shows that lacking sound
  // does not stop the game.
  EXPECT_THAT(game.Errors(), testing::StartsWith("warning: There is no audio device"));
}

TEST_F(SlowProgramTest, RefusesADisplayWithoutOpenGlEs3) {
  const VirtualDisplay display;
  // A display is given so that the refusal is not about that. The driver path leads to a folder
  // without drivers, which leaves Mesa none to load.
  ExpectRefusal(Start({}, {"DISPLAY=" + display.Name(), "LIBGL_DRIVERS_PATH=" + home.Root()}), "OpenGL ES 3");
}

}  // namespace
}  // namespace hexpour
