#pragma once

#include <memory>

#include "sdk/kernel/core/database.h"
#include "sdk/kernel/remote/player_pref_remote.h"
#include "sdk/kernel/remote/remote_config_default.h"

namespace hexpour {

// The counts at which the milestone events are sent.
struct FireBaseDefaultSetting {
  const PlayerPrefRemoteArrayInt& LogLevelStart() const { return logLevelStart; }
  const PlayerPrefRemoteArrayInt& LogInterstitialAdsStart() const { return logInterstitialAdsStart; }
  const PlayerPrefRemoteArrayInt& LogPaidAd() const { return logPaidAd; }

  PlayerPrefRemoteArrayInt logLevelStart{"log_level_start_array",
                                         {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};
  PlayerPrefRemoteArrayInt logInterstitialAdsStart{"log_interstitial_ads_start_array",
                                                   logLevelStart.defaultValue};
  PlayerPrefRemoteArrayInt logPaidAd{"log_paid_ad_array", {0}};
};

// The defaults that a game shares between its scenes.
struct DefaultRemoteDatabase : ConfigurationAsset {
  // Takes over those of `other`'s entries whose keys are missing here.
  void Copy();
  void Log() const;

  FireBaseDefaultSetting setting;
  std::vector<RemoteConfigDefaultByKey> defaultConfigs;
  // The settings that hold level-dependent tables.
  std::vector<RemoteConfigKey> listIntCollectionKeys, listStringCollectionKeys;
  std::shared_ptr<const DefaultRemoteDatabase> other;
};

bool HasEntry(const std::vector<RemoteConfigDefaultByKey>& entries, RemoteConfigKey key);

}  // namespace hexpour
