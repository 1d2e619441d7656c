#include "sdk/analytics/milestones.h"

#include <algorithm>
#include <climits>

#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/values/player_prefs.h"

namespace hexpour {
namespace {

FireBaseDefaultSetting Listed() {
  const auto& remote = RemoteConfigController::Instance();
  return remote ? remote->setting() : FireBaseDefaultSetting();
}

// Posts the event if `value` is listed and is not yet among those stored under `loggedKey`.
void Reach(int value, const PlayerPrefRemoteArrayInt& listed, const char* loggedKey,
           const std::string& eventName) {
  if (std::ranges::count(listed.Value(), value) == 0) return;
  if (PlayerPrefListInt(loggedKey, {}).AddDistinct(value)) CustomTavirLog(eventName).Post(true, 0);
}

}  // namespace

int RaisedCount(std::string_view key) {
  PlayerPrefInt count{std::string(key)};
  count.SetValue(std::min(count.Value(), INT_MAX - 1) + 1);
  return count.Value();
}

void TavirLogRecursive::Log(const TavirLogLevelStart& levelStart) {
  Reach(levelStart.level, Listed().LogLevelStart(), "start_level_logged",
        fmt::format("{}_start_level_{:04}", levelStart.mode, levelStart.level));
}

void TavirLogRecursive::Log(const TavirLogShowInterstitial&) {
  const int count = RaisedCount("count_interstitial_showed");
  Reach(count, Listed().LogInterstitialAdsStart(), "start_interstitial_logged",
        fmt::format("show_interstitial_times_{:04}", count));
}

void TavirLogRecursive::LogPaidAd() {
  const int count = RaisedCount("count_paid_ad_showed");
  Reach(count, Listed().LogPaidAd(), "start_paid_ad_logged", fmt::format("paid_ad_impression_{:06}", count));
}

}  // namespace hexpour
