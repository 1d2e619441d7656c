#pragma once

#include "engine/data/record.h"
#include "engine/scene/component.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {

struct KeyConditionBase {
  // The first level at which the entry applies.
  int key = 0;
};

template <class T>
struct KeyCondition : KeyConditionBase {
  T value{};

  HEXPOUR_RECORD(key, value);
};

// A value that changes with the level: {"data": [{"key": 0, "value": 30}, {"key": 10, "value": 60}]}.
template <class T>
struct ByLevelCollection {
  // The last entry before the first one that lies above the level.
  T ValueAt(int level, T defaultValue) const {
    for (const KeyCondition<T>& entry : data) {
      if (entry.key > level) break;
      defaultValue = entry.value;
    }
    return defaultValue;
  }

  std::vector<KeyCondition<T>> data;

  HEXPOUR_RECORD(data);
};

// Such a table, with the remote setting that holds its text.
template <class T>
struct ByLevelCollectionRemote : ByLevelCollection<T> {
  std::string_view GetKey() const { return NameOf(key); }
  std::string GetString() const { return RemoteConfigHelper::GetValueString(key, false); }

  RemoteConfigKey key{};
};

using IntKeyCondition = KeyCondition<int>;
using StringByCondition = KeyCondition<std::string>;
using IntByLevelCollection = ByLevelCollection<int>;
using StringByLevelCollection = ByLevelCollection<std::string>;
using IntByLevelCollectionRemote = ByLevelCollectionRemote<int>;
using StringByLevelCollectionRemote = ByLevelCollectionRemote<std::string>;

// Prints tables as the remote settings must spell them.
class JsonSampleCreator : public Component {
 public:
  void LogTimeGap() const;

  IntByLevelCollection interstitialTimeGapByLevel;
  StringByLevelCollection rewardedAdIdByLevel;
  int test1 = 0;
};

}  // namespace hexpour
