#pragma once

#include <cstdint>
#include <string>

#include "sdk/kernel/remote/remote_config_key.h"

// The one way to read a remote setting. It gives the client's value once a fetch has ended; else the mirror
// or the built-in value of the key's default entry; else the fallback, which is "", 0 or false unless given.
// A number comes within the span that kRemoteRanges gives its key.
namespace hexpour::RemoteConfigHelper {

// This one alone passes over the client after a failed fetch.
std::string GetValueString(RemoteConfigKey key, bool log = true);
std::string GetValueString(std::string_view key);
int64_t GetValueInt(RemoteConfigKey key, int64_t defaultValue = 0);
int64_t GetValueInt(std::string_view key, int defaultValue = 0);
double GetValueDouble(RemoteConfigKey key);
double GetValueDouble(std::string_view key);
bool GetValueBoolean(RemoteConfigKey key);
bool GetValueBoolean(std::string_view key);

// A fetch has ended, and the client has a value that is not empty.
bool HasKey(std::string_view key);

}  // namespace hexpour::RemoteConfigHelper
