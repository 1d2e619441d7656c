/*
 * Holds the run's one player record, with its repair and resets. Data throws while no record is
 * held, so SetData must come first.
 */
#include "game/foundation/data_config.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/run.h"

namespace hexpour {
namespace {

std::optional<DataConfig>& Held() { return PerRun<std::optional<DataConfig>>(); }

}  // namespace

void DataConfig::RepairJson(Json& json, std::vector<std::string>& mended) {
  for (const std::string_view key : {"VolumeSound", "VolumeMusic", "VolumeVibration"}) {
    const Json* value = json.Find(key);
    if (!value) continue;
    // A number beyond float's range is mended too: 1e39 becomes kSwitchOn, while -5 passes here.
    if (!value->IsNumber() || std::abs(value->AsNumber()) > std::numeric_limits<float>::max()) {
      json.Set(key, kSwitchOn);
      mended.push_back(fmt::format("{}: expected a switch, so it is switched on", key));
    }
  }
}

void DataConfig::EndWinStreakEvent() {
  TimeOpenEventWinStreak.clear();
  IsNewEventWinStreak = true;
  RestartWinStreak();
}

void DataConfig::RestartWinStreak() {
  // Set together, because the gap between them is the steps still to be shown.
  CurrentStateWinStreak = OldStateWinStreak = 0;
  CollectWinStreaks.assign(kStreakChests, false);
}

bool GameConfig::HasData() { return Held().has_value(); }
DataConfig& GameConfig::Data() { return Held().value(); }
void GameConfig::SetData(DataConfig data) { Held() = std::move(data); }

int SaturatingAdd(int amount, int change) {
  // Added in 64 bits, as int overflow is undefined: INT_MAX plus 1 stays INT_MAX.
  return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, INT_MIN, INT_MAX));
}

}  // namespace hexpour
