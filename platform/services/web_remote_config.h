#pragma once

#include "sdk/kernel/remote/remote_config_client.h"

namespace hexpour {

// Remote settings as a flat JSON object at an address. Activated values are kept in the data folder. With no
// address, every fetch succeeds and leaves the defaults in force.
class WebRemoteConfig : public RemoteConfigClient {
 public:
  static constexpr size_t kMaxBytes = 256 << 10;

  explicit WebRemoteConfig(std::string url, std::chrono::milliseconds timeout = std::chrono::seconds(10));

  void SetDefaults(ConfigDefaults defaults) override { defaults_ = std::move(defaults); }
  std::unique_ptr<Request> Fetch() override;
  ConfigInfo Info() const override { return info_; }
  void Activate() override;
  // A fetched value that cannot be read as its default's type is passed over.
  ConfigValue GetValue(std::string_view key) const override;

 private:
  class FetchRequest;

  // Takes the server's answer, or none if the download failed.
  RequestStatus Conclude(std::optional<std::string_view> body);

  std::string url_;
  std::chrono::milliseconds timeout_;
  ConfigDefaults defaults_;
  Json fetched_, active_ = Json::Object();
  ConfigInfo info_;
};

}  // namespace hexpour
