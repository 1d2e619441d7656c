#include "game/foundation/custom_file.h"

#include "engine/device/host.h"

namespace hexpour {
namespace {

std::string RelativePath(std::string_view folder, std::string_view file) {
  return file.empty() ? fmt::format("data/{}", folder) : fmt::format("data/{}/{}.txt", folder, file);
}

void SetAside(const std::string& path) {
  try {
    if (Files().Exists(path)) Files().Rename(path, path + ".bad");
  } catch (const FileError& error) {
    LogError("Could not keep the damaged file {}: {}", path, error.what());
  }
}

}  // namespace

std::string SavedFile::GetFilePath(std::string_view FolderName, std::string_view FileName) {
  return Files().Root() + "/" + RelativePath(FolderName, FileName);
}

void SavedFile::Write(const Json& json, std::string_view folder, std::string_view file) {
  try {
    Files().Write(RelativePath(folder, file), json.Dump());
    LogInfo("Save data to: {}", GetFilePath(folder, file));
  } catch (const FileError& error) {
    LogError("Failed to save data to: {}", GetFilePath(folder, file));
    LogError("Error {}", error.what());
  }
}

void SavedFile::Read(std::string_view folder, std::string_view file, const std::function<void(Json)>& adopt) {
  const std::string path = GetFilePath(folder, file);
  if (!Files().Exists(RelativePath(folder, ""))) return LogWarning("File or path does not exist! {}", path);
  try {
    const std::string text = Files().Read(RelativePath(folder, file));
    LogInfo("<color=green>Loaded all data from: </color>{}", path);
    adopt(Json::Parse(text));
  } catch (const std::runtime_error& error) {
    LogWarning("Failed to load data from: {}", path);
    LogWarning("Error: {}", error.what());
    SetAside(RelativePath(folder, file));
  }
}

}  // namespace hexpour
