/*
 * Fills a controller's defaults from the JSON asset: names that are enum members go into a new
 * database, and the others become entries with text keys.
 */
#include "sdk/kernel/remote/shipped_defaults.h"

#include "sdk/kernel/remote/remote_config_controller.h"

namespace hexpour {

// Call it once, before the controller's entries are first gathered. A second call would add the
// text-keyed entries again.
void LoadShippedDefaults(SharedRemoteConfigController& controller) {
  using enum RemoteConfigKey;
  const auto database = std::make_shared<DefaultRemoteDatabase>();
  database->listIntCollectionKeys = {by_level_condition_interstitial_time_gap};
  database->listStringCollectionKeys = {
      by_level_condition_max_banner_id, by_level_condition_max_interstitial_id,
      by_level_condition_max_rewarded_id, by_level_condition_max_open_id, by_level_condition_max_native_id};

  const Json shipped = Json::Parse(Assets().Read("remote_defaults.json"));
  for (const auto& [name, value] : shipped.AsObject()) {
    if (const std::optional<RemoteConfigKey> key = RemoteConfigKeyNamed(name)) {
      database->defaultConfigs.emplace_back(*key, value);
    } else {
      controller.defaultConfigs2.emplace_back(name, value);
    }
  }
  controller.defaultRemoteDatabase = database;
}

}  // namespace hexpour
