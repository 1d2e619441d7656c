#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "sdk/kernel/remote/request.h"

namespace hexpour {

struct DownloadLimits {
  size_t maxBytes;
  std::chrono::milliseconds timeout;
  // Whether the address may name a file on this machine.
  bool allowFiles = false;
};

bool IsFileAddress(std::string_view url);

// Fetches one address into memory, a little with each poll. It begins with the first poll.
class Download : public Object, public Request {
 public:
  Download(const std::string& url, const DownloadLimits& limits);
  ~Download() override;

  RequestStatus Poll() override;
  // All of it once the download has completed.
  std::string& Body() { return body_; }

  // Blocks until every download of the run has ended, for hosts whose frames must not depend on the network.
  static void AwaitAll();

 private:
  struct Handles;

  static size_t Receive(const char* bytes, size_t size, size_t count, Download* download);
  void Configure(const std::string& url, const DownloadLimits& limits);
  void Fail(std::string_view reason);

  std::unique_ptr<Handles> handles_;
  size_t maxBytes_;
  std::string body_;
  RequestStatus status_ = RequestStatus::Running;
};

}  // namespace hexpour
