#pragma once

#include <optional>
#include <string>

#include "engine/data/enumeration.h"
#include "engine/data/json.h"
#include "sdk/kernel/remote/remote_config_key.h"

namespace hexpour {

// Only the first five can be remote values.
HEXPOUR_ENUM(DataType, String, Int, Float, Boolean, Json, Vector2, Vector3, Point, Point3);

// The built-in value of one remote setting. Its mirror, a preference, holds what was last fetched for it.
class BaseRemoteConfigDefault {
 public:
  BaseRemoteConfigDefault() = default;
  // The value's type decides the entry's.
  explicit BaseRemoteConfigDefault(const Json& value);
  virtual ~BaseRemoteConfigDefault() = default;

  virtual std::string GetKey() const = 0;
  std::string PlayerPrefKey() const { return "remote_value_" + GetKey(); }

  int64_t DefaultLongValue() const { return defaultInt; }
  double DefaultDoubleValue() const { return defaultFloat; }
  const std::string& DefaultStringValue() const { return defaultString; }
  bool DefaultBooleanValue() const { return defaultBoolean; }
  int64_t LongValue() const { return defaultInt; }
  double DoubleValue() const { return defaultFloat; }
  const std::string& StringValue() const { return defaultString; }
  bool BooleanValue() const { return defaultBoolean; }

  // With `playerPrefsOr`, the mirror goes before the built-in value.
  int GetDefaultInt(bool playerPrefsOr) const;
  bool GetDefaultBoolean(bool playerPrefsOr) const;
  float GetDefaultFloat(bool playerPrefsOr) const;
  std::string GetDefaultString(bool playerPrefsOr) const;

  // Writes the mirror, after a successful fetch.
  void SavePlayerPref() const;
  // What the client is given as its default. None for an entry that cannot be a remote value.
  std::optional<Json> ClientValue() const;

  DataType dataType = DataType::String;
  std::string defaultString;
  int defaultInt = 0;
  float defaultFloat = 0;
  bool defaultBoolean = false;
  std::optional<std::string> jsonTextAsset;
};

class RemoteConfigDefaultByKey : public BaseRemoteConfigDefault {
 public:
  RemoteConfigDefaultByKey(RemoteConfigKey key, const Json& value)
      : BaseRemoteConfigDefault(value), key(key) {}

  std::string GetKey() const override { return std::string(NameOf(key)); }

  RemoteConfigKey key;
};

class RemoteConfigDefaultByString : public BaseRemoteConfigDefault {
 public:
  RemoteConfigDefaultByString(std::string key, const Json& value)
      : BaseRemoteConfigDefault(value), key(std::move(key)) {}

  std::string GetKey() const override { return key; }

  std::string key;
};

}  // namespace hexpour
