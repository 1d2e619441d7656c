#include "sdk/kernel/remote/player_pref_remote.h"

#include "engine/device/preferences.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/remote_config_helper.h"
#include "sdk/kernel/remote/remote_config_range.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

constexpr float kFloatTolerance = 0.001f;

// How each type is read from the remote settings, and kept in the preferences.
template <class T>
struct Codec;

template <>
struct Codec<int> {
  static int Remote(std::string_view key) {
    return static_cast<int>(RemoteConfigHelper::GetValueInt(key, 0));
  }
  static constexpr auto Load = &Preferences::GetInt;
  static constexpr auto Store = &Preferences::SetInt;
};

template <>
struct Codec<bool> : Codec<int> {
  static bool Remote(std::string_view key) { return RemoteConfigHelper::GetValueBoolean(key); }
};

template <>
struct Codec<float> {
  static float Remote(std::string_view key) {
    return static_cast<float>(RemoteConfigHelper::GetValueDouble(key));
  }
  static constexpr auto Load = &Preferences::GetFloat;
  static constexpr auto Store = &Preferences::SetFloat;
};

template <>
struct Codec<std::string> {
  static std::string Remote(std::string_view key) { return RemoteConfigHelper::GetValueString(key); }
  static constexpr auto Load = &Preferences::GetString;
  static constexpr auto Store = &Preferences::SetString;
};

bool Differ(const auto& a, const auto& b) { return a != b; }
bool Differ(float a, float b) { return std::abs(a - b) > kFloatTolerance; }

// What an earlier run stored may lie outside the span that the key now has.
template <class T>
T InRange(std::string_view key, T value) {
  if constexpr (std::is_same_v<T, int>) return static_cast<int>(InRemoteRange(key, int64_t{value}));
  if constexpr (std::is_same_v<T, float>) return static_cast<float>(InRemoteRange(key, double{value}));
  return value;
}

}  // namespace

template <class T>
T PlayerPrefRemote<T>::Value() const {
  if (RemoteConfigHelper::HasKey(key)) {
    if (const T remote = Codec<T>::Remote(key); Differ(remote, SavedData())) SetSavedData(remote);
  }
  return InRange(key, SavedData());
}

template <class T>
T PlayerPrefRemote<T>::SavedData() const {
  return std::invoke(Codec<T>::Load, Prefs(), key, value);
}

template <class T>
void PlayerPrefRemote<T>::SetSavedData(const T& data) const {
  std::invoke(Codec<T>::Store, Prefs(), key, data);
}

template class PlayerPrefRemote<int>;
template class PlayerPrefRemote<bool>;
template class PlayerPrefRemote<float>;
template class PlayerPrefRemote<std::string>;

std::string PlayerPrefRemoteString::DefaultValueWhenEmpty() const {
  const std::string current = Value();
  return current.empty() ? value : current;
}

PlayerPrefRemoteString PlayerPrefRemoteArrayInt::AsText() const {
  return {key, VarnelSerializationExtensions::ToString(defaultValue)};
}

std::vector<int> PlayerPrefRemoteArrayInt::Value() const {
  if (RemoteConfigController::FetchStatus() != ConfigFetchStatus::Fetched) return SavedData();
  return VarnelSerializationExtensions::ListIntFromString(AsText().Value());
}

std::vector<int> PlayerPrefRemoteArrayInt::SavedData() const {
  return VarnelSerializationExtensions::ListIntFromString(AsText().SavedData());
}

}  // namespace hexpour
