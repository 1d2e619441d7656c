/*
 * Holds a setting's built-in value in the field of its type, and keeps its mirror in the
 * preferences. After a successful fetch SavePlayerPref copies the client's value into the mirror,
 * and the GetDefault methods hand it back while the client cannot be asked, as in the next run
 * before a fetch has ended. ClientValue goes the other way and gives the client the built-in
 * value.
 */
#include "sdk/kernel/remote/remote_config_default.h"

#include "engine/data/record.h"
#include "engine/device/preferences.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {

// Only the field of the value's type is filled; the others stay 0, false or empty. Whole numbers
// are tested before numbers in general: 5 makes an Int entry, 0.5 a Float. A text keeps the
// initial type, String, and null makes a Json entry without a text.
BaseRemoteConfigDefault::BaseRemoteConfigDefault(const Json& value) {
  if (value.IsBool()) {
    dataType = DataType::Boolean;
    FromJson(value, defaultBoolean);
  } else if (value.IsInteger()) {
    dataType = DataType::Int;
    FromJson(value, defaultInt);
  } else if (value.IsNumber()) {
    dataType = DataType::Float;
    FromJson(value, defaultFloat);
  } else if (value.IsString()) {
    FromJson(value, defaultString);
  } else {
    dataType = DataType::Json;
    if (!value.IsNull()) jsonTextAsset = value.Dump();
  }
}

int BaseRemoteConfigDefault::GetDefaultInt(bool playerPrefsOr) const {
  return playerPrefsOr ? Prefs().GetInt(PlayerPrefKey(), defaultInt) : defaultInt;
}

bool BaseRemoteConfigDefault::GetDefaultBoolean(bool playerPrefsOr) const {
  return playerPrefsOr ? Prefs().GetInt(PlayerPrefKey(), defaultBoolean) != 0 : defaultBoolean;
}

float BaseRemoteConfigDefault::GetDefaultFloat(bool playerPrefsOr) const {
  return playerPrefsOr ? Prefs().GetFloat(PlayerPrefKey(), defaultFloat) : defaultFloat;
}

std::string BaseRemoteConfigDefault::GetDefaultString(bool playerPrefsOr) const {
  return playerPrefsOr ? Prefs().GetString(PlayerPrefKey(), defaultString) : defaultString;
}

void BaseRemoteConfigDefault::SavePlayerPref() const {
  using namespace RemoteConfigHelper;
  const std::string key = GetKey();
  // HasKey makes sure that the reads below take the client's value and not the old mirror itself.
  // An empty value therefore leaves the mirror as it was.
  if (RemoteConfigController::FetchStatus() != ConfigFetchStatus::Fetched || !HasKey(key)) return;
  switch (dataType) {
    case DataType::String: return Prefs().SetString(PlayerPrefKey(), GetValueString(key));
    // The helper has already clamped the number: if 9999 arrives for check_internet_time_gap, the
    // mirror holds 3600.
    case DataType::Int: return Prefs().SetInt(PlayerPrefKey(), static_cast<int>(GetValueInt(key, 0)));
    case DataType::Float: return Prefs().SetFloat(PlayerPrefKey(), static_cast<float>(GetValueDouble(key)));
    case DataType::Boolean: return Prefs().SetInt(PlayerPrefKey(), GetValueBoolean(key));
    default: return;
  }
}

std::optional<Json> BaseRemoteConfigDefault::ClientValue() const {
  switch (dataType) {
    case DataType::String: return defaultString;
    case DataType::Int: return defaultInt;
    case DataType::Float: return defaultFloat;
    case DataType::Boolean: return defaultBoolean;
    case DataType::Json: return jsonTextAsset;
    default: return std::nullopt;
  }
}

}  // namespace hexpour
