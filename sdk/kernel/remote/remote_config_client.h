#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/json.h"
#include "engine/device/host.h"
#include "sdk/kernel/remote/request.h"

namespace hexpour {

// A remote value is a text. Read as what it is not, it gives 0 or false.
class ConfigValue {
 public:
  ConfigValue() = default;
  // Anything but a text is taken as JSON spells it, and null as no value.
  explicit ConfigValue(const Json& value);

  const std::string& StringValue() const { return text_; }
  int64_t LongValue() const;
  double DoubleValue() const;
  bool BooleanValue() const { return AsBoolean().value_or(false); }

  // Whether it can be read as the type that `example` has.
  bool ReadsAs(const Json& example) const;

 private:
  std::optional<bool> AsBoolean() const;

  std::string text_;
};

using ConfigDefaults = std::map<std::string, Json, std::less<>>;

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  UtcTime fetchTime, throttledEndTime;
};

// The outside service that holds the remote settings.
class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;

  virtual void SetDefaults(ConfigDefaults defaults) = 0;
  // Always asks the server. What arrives is not in force until it is activated.
  virtual std::unique_ptr<Request> Fetch() = 0;
  virtual ConfigInfo Info() const = 0;
  virtual void Activate() = 0;
  // The activated value, else the default, else an empty text.
  virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace hexpour
