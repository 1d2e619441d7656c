/*
 * Finds the asset folder and reads the settings from it. OpenAssets stops at the first vital asset
 * that is missing. LoadSettings lays the shipped file over an empty object and the user's file
 * over that, and both go through the same check of kinds.
 */
#include "app/settings.h"

#include "platform/desktop/system.h"

namespace hexpour {
namespace {

constexpr std::string_view kSettingsFile = "settings.json";
constexpr std::string_view kVitalAssets[] = {kSettingsFile, "art", "fonts/main.otf", "fonts/fallback.ttf"};

std::string_view KindOf(const Json& value) {
  if (value.IsObject()) return "an object";
  if (value.IsArray()) return "a list";
  if (value.IsString()) return "a text";
  if (value.IsNumber()) return "a number";
  return value.IsBool() ? "true or false" : "null";
}

// Walks both trees together and throws at the first value of another kind. If the shipped
// "store_page" is a text, a given 5 fails with "store_page must be a text". A shipped null accepts
// anything, and lists are compared as lists, without a look at their elements.
void CheckKinds(const Json& given, const Json& shipped, std::string_view name) {
  if (shipped.IsNull()) return;
  if (KindOf(given) != KindOf(shipped)) throw JsonError(fmt::format("{} must be {}", name, KindOf(shipped)));
  if (!given.IsObject()) return;
  for (const auto& [key, value] : given.AsObject()) CheckKinds(value, shipped[key], key);
}

void Overlay(Json& settings, const std::string& text, std::string_view fileName) {
  try {
    const Json given = Json::Parse(text);
    // Checked before anything is laid over, so a refused file leaves the settings as they were.
    CheckKinds(given, settings, "its content");
    settings.Overlay(given);
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("the settings file {} is unusable: {}", fileName, error.what()));
  }
}

}  // namespace

DiskStore OpenAssets() {
  const auto built = ProgramFolder() / "assets", installed = ProgramFolder().parent_path() / "share/hexpour";
  // The installed folder is used only if there is none beside the program. With neither, the error
  // below names the one beside the program.
  DiskStore assets(!exists(built) && exists(installed) ? installed : built);
  for (const std::string_view path : kVitalAssets) {
    if (!assets.Exists(path)) throw FileError(fmt::format("the asset {}/{} is missing", assets.Root(), path));
  }
  return assets;
}

Json LoadSettings(const FileStore& assets, const std::string& path) {
  Json settings = Json::Object();
  Overlay(settings, assets.Read(kSettingsFile), fmt::format("{}/{}", assets.Root(), kSettingsFile));
  if (!path.empty()) Overlay(settings, ReadFile(path), path);
  return settings;
}

}  // namespace hexpour
