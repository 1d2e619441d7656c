#pragma once

#include "engine/data/record.h"
#include "sdk/kernel/core/base_service.h"
#include "sdk/kernel/level_pack/level_pack_client.h"
#include "sdk/kernel/values/player_prefs.h"

namespace hexpour {

// The remote setting that describes a pack.
struct LevelRemoteConfigData {
  // Works out the id and the levels from the address, which ends like "/pack_5_20" or "/pack_alllevel".
  // Throws ParseError for any other.
  void ParseData();

  std::string url, id;
  int order = 0, levelStart = 0, levelEnd = 0;

  HEXPOUR_RECORD(url, id, order, levelStart, levelEnd);
};

template <class T>
using DefaultLoadDataRaw = std::function<T(std::string_view path)>;

// Downloads the pack of levels that the remote settings name, unless the player is past its first level.
class DownloadLevelManager : public BaseService {
 public:
  explicit DownloadLevelManager(std::unique_ptr<LevelPackClient> client) : client_(std::move(client)) {}

  // The id of the last pack downloaded.
  static PlayerPrefString lastId() { return {"LAST_REMOTE_LEVEL_DATA_ID", ""}; }
  // The pack that the last GetData read from; empty if it read none.
  static std::string& mapId();

  // A negative level stands for the player's.
  void GetRemoteData(int currentLevel);
  void LogDownLoadPhase(const std::string& phase, const std::string& map_id);

  // A record from the pack. Where the pack has none, or one that is unreadable, `defaultLoad` gives it.
  template <class T>
  T GetData(std::string_view fileName, const DefaultLoadDataRaw<T>& defaultLoad) {
    T data{};
    if (ReadFromPack(fileName, [&data](const Json& json) { FromJson(json, data); })) return data;
    return defaultLoad ? defaultLoad(fileName) : T();
  }

  LevelRemoteConfigData levelRemoteConfigData;
  std::shared_ptr<const AssetBundle> assetBundle;
  // No pack applies to this player in this run.
  bool outOfSegment = false;

 private:
  void Start() override { StartRoutine(WaitForRemote()); }
  Routine WaitForRemote();
  bool ReadDescription();
  Routine Download(std::string url, std::string id);
  bool ReadFromPack(std::string_view fileName, const std::function<void(const Json&)>& read);

  std::unique_ptr<LevelPackClient> client_;
  PlayerPrefString cachedRemoteValue{"CACHED_REMOTE_VALUE", ""};
};

}  // namespace hexpour
