/*
 * Reads and writes the saved files, and keeps a failed read from leading to the loss of what is on
 * disk. Read and KeepAside note the paths that must not be overwritten, and Write checks those
 * notes first. The protection therefore works only if a file is loaded before it is saved. File
 * errors end in the log, not at the caller.
 */
#include "game/foundation/custom_file.h"

#include <set>

#include "engine/device/set_aside.h"
#include "engine/run.h"

namespace hexpour {
namespace {

// Enough to say what went wrong with a file that an editor has mangled, without a line for every field.
constexpr size_t kMostMendsTold = 8;

// Files that this run must not write over: they could not be read, or a damaged one could not be kept.
struct Untouchable {
  // Holds paths as RelativePath builds them; a full path from GetFilePath would never match.
  std::set<std::string, std::less<>> paths;
  bool all = false;
};

std::set<std::string, std::less<>>& UntouchablePaths() { return PerRun<Untouchable>().paths; }

std::string RelativePath(std::string_view folder, std::string_view file) {
  // An empty file name gives the folder itself, which Read uses to test for it: "Config" alone
  // becomes "data/Config", without ".txt".
  return file.empty() ? fmt::format("data/{}", folder) : fmt::format("data/{}/{}.txt", folder, file);
}

void KeepAside(const std::string& path) {
  try {
    // Once the damaged file is set aside, the path may be saved to again. If that fails, the file
    // on disk is the only copy, so the path is barred.
    if (Files().Exists(path)) SetAside(Files(), path);
  } catch (const FileError& error) {
    LogError("Could not keep the damaged file {}, so it will not be saved over: {}", path, error.what());
    UntouchablePaths().insert(path);
  }
}

void TellMends(const std::string& path, const std::vector<std::string>& mended) {
  for (size_t i = 0; i < std::min(mended.size(), kMostMendsTold); ++i) LogWarning("{}: {}", path, mended[i]);
  // Eleven mends give eight lines and "and 3 more".
  if (mended.size() > kMostMendsTold) LogWarning("{}: and {} more", path, mended.size() - kMostMendsTold);
}

}  // namespace

std::string SavedFile::GetFilePath(std::string_view FolderName, std::string_view FileName) {
  return Files().Root() + "/" + RelativePath(FolderName, FileName);
}

bool SavedFile::IsHeldBack(std::string_view folder, std::string_view file) {
  return PerRun<Untouchable>().all || UntouchablePaths().contains(RelativePath(folder, file));
}

void SavedFile::HoldBackAll() { PerRun<Untouchable>().all = true; }

void SavedFile::Write(const Json& json, std::string_view folder, std::string_view file) {
  // IsHeldBack covers this case too; testing it first gives the log the right reason.
  if (PerRun<Untouchable>().all) {
    return LogWarning("Not saving to {}, since the player's record could not be read",
                      GetFilePath(folder, file));
  }
  if (IsHeldBack(folder, file)) {
    return LogWarning("Not saving to {}, which this run could not read or keep", GetFilePath(folder, file));
  }
  try {
    Files().Write(RelativePath(folder, file), json.Dump());
    LogInfo("Save data to: {}", GetFilePath(folder, file));
  } catch (const FileError& error) {
    LogError("Failed to save data to: {}", GetFilePath(folder, file));
    LogError("Error {}", error.what());
  }
}

void SavedFile::Read(std::string_view folder, std::string_view file, const Adopt& adopt) {
  const std::string path = GetFilePath(folder, file), relative = RelativePath(folder, file);
  if (!Files().Exists(RelativePath(folder, ""))) return LogWarning("File or path does not exist! {}", path);
  std::string text;
  try {
    text = Files().Read(relative);
  } catch (const FileError& error) {
    // A missing file has nothing to lose, so later saves may create it. One that exists but cannot
    // be read is barred below.
    if (!Files().Exists(relative)) {
      LogWarning("Failed to load data from: {}", path);
      return LogWarning("Error: {}", error.what());
    }
    // Not damage: the file may be whole, behind a fault that passes.
    UntouchablePaths().insert(relative);
    return LogWarning("{}; it is left as it is, and not saved over in this run", error.what());
  }
  LogInfo("<color=green>Loaded all data from: </color>{}", path);
  // Declared outside the try, so that mends noted before `adopt` throws are still told.
  std::vector<std::string> mended;
  try {
    adopt(Json::Parse(text), mended);
    TellMends(path, mended);
  } catch (const std::runtime_error& error) {
    TellMends(path, mended);
    LogWarning("Failed to load data from: {}", path);
    LogWarning("Error: {}", error.what());
    // The text was read in full, so the fault lies in its content: the file is moved out of the
    // way instead of being barred.
    KeepAside(relative);
  }
}

}  // namespace hexpour
