/*
 * Runs the program from its command line to its exit code. Play opens the assets, reads the
 * settings, picks the save folder and opens the desktop, then builds the application on them and
 * plays its run until it ends.
 */
#include <csignal>
#include <cstdlib>

#include "app/application.h"
#include "app/options.h"
#include "app/settings.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/system.h"

namespace hexpour {
namespace {

void Play(const Options& options) {
  const DiskStore assets = OpenAssets();
  const Json settings = LoadSettings(assets, options.settingsFile);
  DataFolder files(options.dataDir.empty() ? UserDataPath() : std::filesystem::path(options.dataDir));
  Desktop desktop(options.size, assets, options.verbose);

  // Locals are destroyed in reverse order, so the application goes before the desktop, the files
  // and the assets that its host is made from.
  Application application({desktop.GetDevice(), files, assets}, {.display = desktop.GetDisplay(),
                                                                 .settings = settings,
                                                                 .scene = options.scene,
                                                                 .debug = options.debug});
  LogInfo("Hexpour {} saves in {}", HEXPOUR_VERSION, files.Root());
  desktop.Play(application.GetRun());
  LogInfo("Hexpour has quit");
}

}  // namespace
}  // namespace hexpour

int main(int argc, char** argv) {
  // A closed output pipe must not end the program part-way through a save: writes to it just fail.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // No options means that the help or the version was printed, which counts as success.
    if (const auto options = hexpour::ParseOptions(argc, argv)) hexpour::Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "hexpour: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
