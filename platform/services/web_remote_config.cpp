/*
 * Keeps remote settings in two stages. A fetch parses the answer into `fetched_`, and Activate
 * makes it the `active_` set that GetValue reads and stores it for the next run. Values therefore
 * do not change in the middle of a run until Activate is called.
 */
#include "platform/services/web_remote_config.h"

#include "platform/services/download.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

constexpr std::string_view kActiveFile = "cache/remote_config.json";

std::optional<Json> ParseValues(std::string_view text) {
  if (Json values = ParseOrNull(text); values.IsObject()) return values;
  LogWarning("The remote settings are not a JSON object");
  return std::nullopt;
}

}  // namespace

class WebRemoteConfig::FetchRequest : public Request {
 public:
  // The request keeps a reference to the client, which must outlive it.
  explicit FetchRequest(WebRemoteConfig& client) : client_(client) {
    const DownloadLimits limits{.maxBytes = kMaxBytes, .timeout = client.timeout_, .allowFiles = true};
    if (!client.url_.empty()) download_.emplace(client.url_, limits);
  }

  RequestStatus Poll() override {
    if (status_ != RequestStatus::Running) return status_;
    // Without an address the fetch succeeds with no settings, so after Activate the defaults
    // apply.
    if (!download_) return status_ = client_.Conclude("{}");
    switch (download_->Poll()) {
      case RequestStatus::Running: return status_;
      case RequestStatus::Completed: return status_ = client_.Conclude(download_->Body());
      default: return status_ = client_.Conclude(std::nullopt);
    }
  }

 private:
  WebRemoteConfig& client_;
  std::optional<Download> download_;
  RequestStatus status_ = RequestStatus::Running;
};

WebRemoteConfig::WebRemoteConfig(std::string url, std::chrono::milliseconds timeout)
    : url_(std::move(url)), timeout_(timeout) {
  try {
    // A file that does not parse to an object leaves `active_` at its initial value.
    if (Files().Exists(kActiveFile)) active_ = ParseValues(Files().Read(kActiveFile)).value_or(active_);
  } catch (const FileError& error) {
    LogWarning("The remote settings of the last run are lost: {}", error.what());
  }
}

std::unique_ptr<Request> WebRemoteConfig::Fetch() {
  // It stays pending until the request has been polled to its end.
  info_.status = LastFetchStatus::Pending;
  return std::make_unique<FetchRequest>(*this);
}

RequestStatus WebRemoteConfig::Conclude(std::optional<std::string_view> body) {
  std::optional<Json> values = body ? ParseValues(*body) : std::nullopt;
  if (!values) {
    // The fetch time is left alone, so it still tells of the last success.
    info_.status = LastFetchStatus::Failure;
    info_.reason = FetchFailureReason::Error;
    return RequestStatus::Faulted;
  }
  fetched_ = std::move(*values);
  info_ = {.status = LastFetchStatus::Success, .fetchTime = Device().UtcNow()};
  return RequestStatus::Completed;
}

void WebRemoteConfig::Activate() {
  // Nothing fetched, or nothing new, spares the write to disk.
  if (fetched_.IsNull() || fetched_ == active_) return;
  active_ = fetched_;
  try {
    Files().Write(kActiveFile, active_.Dump());
  } catch (const FileError& error) {
    LogWarning("The remote settings are not kept for the next run: {}", error.what());
  }
}

ConfigValue WebRemoteConfig::GetValue(std::string_view key) const {
  const auto found = defaults_.find(key);
  const Json fallback = found == defaults_.end() ? Json() : found->second;
  const Json& active = active_[key];
  const ConfigValue value(active);
  // A remote value that does not read as the default does gives way to it. A key found in neither
  // place yields a null value.
  return !active.IsNull() && value.ReadsAs(fallback) ? value : ConfigValue(fallback);
}

}  // namespace hexpour
