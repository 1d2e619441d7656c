/*
 * Turns the command line into Options. Plain options are written straight into the result by the
 * parser, while the size and the scene pass through ParseSize and ParseScene, whose errors explain
 * what is accepted. Options that are not given keep the defaults of the struct.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

namespace hexpour {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  // The number must fill the whole text, so "540px" is refused. An empty text or a number too
  // large for an int leaves `side` at 0, which the range check then refuses.
  const bool whole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
  return whole && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

Vec2 ParseSize(std::string_view text) {
  // Splits at the first "x" only: "540x960x2" leaves "960x2" for the height, which is no whole
  // number and so ends in the error below.
  if (const size_t cross = text.find('x'); cross != text.npos) {
    const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    if (width && height) return Vec2(*width, *height);
  }
  throw std::runtime_error(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"",
                                       kShortestSide, kLongestSide, text));
}

SceneChoice ParseScene(std::string_view text) {
  if (const auto scene = EnumNamed<SceneChoice>(text)) return *scene;
  throw std::runtime_error("--scene takes main or test");
}

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App line("Hexpour: stack hexagonal tiles, pour matching colours together, collect runs of ten.",
                "hexpour");
  line.set_version_flag("--version", "Hexpour " HEXPOUR_VERSION, "Print the version and exit");
  line.add_option("--data-dir", options.dataDir, "Where progress is saved (default: ~/.local/share/hexpour)")
      ->type_name("DIR");
  line.add_option("--settings", options.settingsFile, "A JSON file laid over the shipped settings")
      ->type_name("FILE");
  line.add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); },
          "The window's size, such as 540x960 (default: as tall as fits)")
      ->type_name("WxH");
  line.add_option_function<std::string>(
          "--scene", [&](const std::string& text) { options.scene = ParseScene(text); },
          "main (the default), or test for the services' test panels")
      ->type_name("NAME");
  line.add_flag("--debug", options.debug, "Add the cheat-level panel and the frame-rate overlays");
  line.add_flag("--verbose", options.verbose, "Log everything, not only warnings and errors");
  try {
    // Only requests for the help or the version are caught here. A bad option throws another CLI
    // error, which is a std::runtime_error and passes on to the caller.
    line.parse(argc, argv);
  } catch (const CLI::Success& request) {
    line.exit(request);
    return std::nullopt;
  }
  return options;
}

}  // namespace hexpour
