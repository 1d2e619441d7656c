#include "sdk/kernel/level_pack/download_level_manager.h"

#include "engine/device/preferences.h"
#include "sdk/analytics/kit_events.h"
#include "sdk/analytics/user_level.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

constexpr float kLongestRemoteWait = 3;
constexpr float kWaitAfterDownload = 0.1f;
constexpr int kLastLevelOfAll = 999999;
// Present once the current pack has been downloaded: its phases are then reported no more.
constexpr std::string_view kReportedKey = "DOWN_LOAD_LEVEL_LOG";

struct LastRead {
  std::string mapId;
};

}  // namespace

void LevelRemoteConfigData::ParseData() {
  id = SplitAt(url, '/').back();
  const std::vector<std::string_view> pieces = SplitAt(id, '_');
  if (AsciiLower(pieces.back()) == "alllevel") {
    levelStart = 1;
    levelEnd = kLastLevelOfAll;
    return;
  }
  if (pieces.size() < 2) throw ParseError("the address names no levels");
  levelStart = Parse<int>(pieces[pieces.size() - 2]);
  levelEnd = Parse<int>(pieces.back());
}

std::string& DownloadLevelManager::mapId() { return PerRun<LastRead>().mapId; }

Routine DownloadLevelManager::WaitForRemote() {
  co_await RemoteConfigController::WaitForRemoteReady(kLongestRemoteWait);
  GetRemoteData(-1);
}

void DownloadLevelManager::GetRemoteData(int currentLevel) {
  const LevelRemoteConfigData& pack = levelRemoteConfigData;
  const int level = currentLevel < 0 ? StoredUserLevel::UserPropertyLevel() : currentLevel;
  if (!ReadDescription() || (pack.id != lastId().Value() && pack.levelStart < level)) outOfSegment = true;
  if (outOfSegment) return SetInitialized(true);
  StartRoutine(Download(pack.url, pack.id));
}

bool DownloadLevelManager::ReadDescription() {
  std::string text = RemoteConfigHelper::GetValueString(RemoteConfigKey::remote_level_data, true);
  if (text.empty() && !Kernel::IsInternetConnection()) text = cachedRemoteValue.Value();
  if (text.empty()) return false;
  if (text != cachedRemoteValue.Value()) {
    cachedRemoteValue.SetValue(text);
    Prefs().DeleteKey(kReportedKey);
  }
  try {
    levelRemoteConfigData = FromJson<LevelRemoteConfigData>(Json::Parse(text));
    levelRemoteConfigData.ParseData();
    return true;
  } catch (const std::runtime_error&) {
    // The text stays out of the log: its address may carry a token.
    LogError("DownloadLevelManager: remote_level_data describes no pack");
    return false;
  }
}

Routine DownloadLevelManager::Download(std::string url, std::string id) {
  LogInfo("DownloadLevelManager: start load remote level data");
  LogDownLoadPhase("start", id);
  const std::unique_ptr<BundleRequest> request = client_->Get(url, id);
  co_await EndOf(*request);
  if (request->Poll() != RequestStatus::Completed) {
    LogInfo("DownloadLevelManager: request fail!!");
    LogDownLoadPhase("failed", id);
    SetInitialized(true);
    co_return;
  }
  LogInfo("DownloadLevelManager: download success!");
  assetBundle = request->Bundle();
  if (assetBundle) lastId().SetValue(id);
  co_await Seconds(kWaitAfterDownload);
  SetInitialized(true);
  LogDownLoadPhase("success", id);
  Prefs().SetInt(kReportedKey, 1);
}

void DownloadLevelManager::LogDownLoadPhase(const std::string& phase, const std::string& map_id) {
  if (Prefs().HasKey(kReportedKey)) return;
  TavirLogDownloadLevelData event;
  event.phase = phase;
  event.map_id = map_id;
  event.Post();
}

bool DownloadLevelManager::ReadFromPack(std::string_view fileName,
                                        const std::function<void(const Json&)>& read) {
  mapId().clear();
  const std::string text = assetBundle && !outOfSegment ? assetBundle->LoadText(fileName).value_or("") : "";
  if (!text.empty()) {
    try {
      const Json json = Json::Parse(text);
      read(json);
      if (!json.IsNull()) mapId() = lastId().Value();
      return true;
    } catch (const JsonError& error) {
      LogError("DownloadLevelManager: {} is unreadable: {}", fileName, error.what());
    }
  }
  LogInfo("DownloadLevelManager: default!!");
  return false;
}

}  // namespace hexpour
