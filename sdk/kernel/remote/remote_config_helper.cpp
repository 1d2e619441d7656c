/*
 * Reads a setting through its layers: the client's value, the mirror of the default entry, its
 * built-in value, and last the fallback. Read does this for enum keys and plain names alike, and
 * ReadInt and ReadDouble also clamp what it returns. Nothing is cached here, so a call follows the
 * fetch status of the moment.
 */
#include "sdk/kernel/remote/remote_config_helper.h"

#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/remote_config_range.h"

namespace hexpour::RemoteConfigHelper {
namespace {

using Controller = RemoteConfigController;
using Entry = BaseRemoteConfigDefault;

// The arguments pick the GetDefault overload: an enum key, with or without the log flag, or a
// name. Before a controller exists there is no entry, and the caller uses its fallback.
const Entry* DefaultOf(auto... keyAndLog) {
  return Controller::Instance() ? Controller::Instance()->GetDefault(keyAndLog...) : nullptr;
}

template <class T>
T Read(auto key, auto fromClient, auto fromEntry, T fallback) {
  // The result is returned by value, because the text that StringValue refers to dies with the
  // temporary ConfigValue.
  if (Controller::RemoteHasValue(key)) return std::invoke(fromClient, Controller::GetValue(key));
  const Entry* entry = DefaultOf(key);
  return entry ? std::invoke(fromEntry, entry, /*playerPrefsOr=*/true) : fallback;
}

std::string_view NameOfKey(std::string_view key) { return key; }
std::string_view NameOfKey(RemoteConfigKey key) { return NameOf(key); }

// Numbers are brought into the span that their key allows, whichever layer gave them.
int64_t ReadInt(auto key, int64_t fallback) {
  const int64_t value = Read(key, &ConfigValue::LongValue, &Entry::GetDefaultInt, fallback);
  // A value of 5000 for min_seconds_out_focus comes out as 1800. A fallback is clamped just the
  // same.
  return InRemoteRange(NameOfKey(key), value);
}
double ReadDouble(auto key) {
  return InRemoteRange(NameOfKey(key), Read(key, &ConfigValue::DoubleValue, &Entry::GetDefaultFloat, 0.0));
}
bool ReadBoolean(auto key) { return Read(key, &ConfigValue::BooleanValue, &Entry::GetDefaultBoolean, false); }

}  // namespace

std::string GetValueString(RemoteConfigKey key, bool log) {
  // After a failed fetch the client may still offer a mere default, which would hide the last
  // fetched value in the mirror.
  if (Controller::FetchStatus() == ConfigFetchStatus::Fetched && Controller::RemoteHasValue(key)) {
    return Controller::GetValue(key).StringValue();
  }
  const Entry* entry = DefaultOf(key, log);
  return entry ? entry->GetDefaultString(/*playerPrefsOr=*/true) : "";
}

std::string GetValueString(std::string_view key) {
  return Read(key, &ConfigValue::StringValue, &Entry::GetDefaultString, std::string());
}

int64_t GetValueInt(RemoteConfigKey key, int64_t defaultValue) { return ReadInt(key, defaultValue); }
int64_t GetValueInt(std::string_view key, int defaultValue) { return ReadInt(key, defaultValue); }
double GetValueDouble(RemoteConfigKey key) { return ReadDouble(key); }
double GetValueDouble(std::string_view key) { return ReadDouble(key); }
bool GetValueBoolean(RemoteConfigKey key) { return ReadBoolean(key); }
bool GetValueBoolean(std::string_view key) { return ReadBoolean(key); }
bool HasKey(std::string_view key) { return Controller::RemoteHasValue(key); }

}  // namespace hexpour::RemoteConfigHelper
