/*
 * Runs the game as a program that takes one command a line from standard input and prints one JSON
 * answer for each. The arguments become DriverOptions first, then a loop hands lines to the driver
 * until it has quit. Errors end in main, which writes them to standard error, apart from the
 * answers.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "app/options.h"
#include "tests/drive/driver.h"

namespace hexpour {
namespace {

UtcTime ParseTime(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  // strptime returns null on a mismatch, or else the first character it did not read, which must
  // be the end of the text.
  if (!end || *end) throw DriveError("--now takes a time such as 2026-01-05T12:00:00Z");
  // timegm reads the fields as UTC, whatever the local time zone.
  return UtcTime(std::chrono::seconds(timegm(&fields)));
}

std::optional<DriverOptions> ParseDriverOptions(int argc, char** argv) {
  DriverOptions options;
  CLI::App line("Plays Hexpour by commands from standard input, and answers each in JSON.", "hexpour-drive");
  // The callback runs later, inside parse, so it copies the parser but writes to the option by
  // reference.
  const auto add = [&line](const char* name, auto& field, auto parse, const char* help) {
    line.add_option_function<std::string>(
        name, [&field, parse](const std::string& text) { field = parse(text); }, help);
  };
  line.add_option("--data-dir", options.dataDir, "The folder of saved files")->required();
  line.add_option("--settings", options.settingsFile, "A JSON file laid over the shipped settings");
  line.add_option("--seed", options.seed, "The source of all chance (default: 1)");
  add("--now", options.now, ParseTime, "The time at launch (default: 2026-01-05T12:00:00Z)");
  add("--size", options.size, ParseSize, "The screen's size (default: 540x960)");
  add("--scene", options.scene, ParseScene, "main (the default) or test");
  line.add_flag("--debug", options.debug, "Turn on the debug tools");
  line.add_flag("--verbose", options.verbose, "Log everything, not only warnings and errors");
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for help arrives as Success: its text is printed and no game starts.
    line.exit(request);
    return std::nullopt;
  }
  return options;
}

void Drive(const DriverOptions& options) {
  Driver driver(options);
  while (!driver.HasQuit()) {
    std::string line;
    if (!std::getline(std::cin, line)) line = "quit";
    // endl flushes, so a caller on a pipe has this answer before it sends the next line.
    std::cout << driver.Execute(line).Dump() << std::endl;
  }
}

}  // namespace
}  // namespace hexpour

int main(int argc, char** argv) {
  try {
    if (const auto options = hexpour::ParseDriverOptions(argc, argv)) hexpour::Drive(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "hexpour-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
