#include "game/foundation/data_config.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/run.h"

namespace hexpour {
namespace {

std::optional<DataConfig>& Held() { return PerRun<std::optional<DataConfig>>(); }

}  // namespace

void DataConfig::RepairJson(Json& json, std::vector<std::string>& mended) {
  for (const std::string_view key : {"VolumeSound", "VolumeMusic", "VolumeVibration"}) {
    if (const Json* value = json.Find(key); value && !value->IsNumber()) {
      json.Set(key, kSwitchOn);
      mended.push_back(fmt::format("{}: expected a number, so it is switched on", key));
    }
  }
}

void DataConfig::EndWinStreakEvent() {
  TimeOpenEventWinStreak.clear();
  IsNewEventWinStreak = true;
  RestartWinStreak();
}

void DataConfig::RestartWinStreak() {
  CurrentStateWinStreak = OldStateWinStreak = 0;
  CollectWinStreaks.assign(kStreakChests, false);
}

bool GameConfig::HasData() { return Held().has_value(); }
DataConfig& GameConfig::Data() { return Held().value(); }
void GameConfig::SetData(DataConfig data) { Held() = std::move(data); }

int SaturatingAdd(int amount, int change) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, INT_MIN, INT_MAX));
}

}  // namespace hexpour
