/*
 * Gets a level pack from a one-file cache or by download, and hands it out only after it has been
 * verified. A request moves a step with each poll: Receive until there is a bundle, then Verify
 * until that ends. Whether `download_` is set tells where the bundle came from, which decides if
 * it is cached or fetched anew.
 */
#include "platform/services/web_level_packs.h"

#include <md5.h>

#include "engine/device/host.h"
#include "platform/services/download.h"
#include "platform/services/zip_bundle.h"

namespace hexpour {
namespace {

// It holds the hash of the pack's id, then the archive. No id ever becomes part of a path.
constexpr std::string_view kCacheFile = "cache/level_pack";
constexpr std::chrono::seconds kTimeout{60};

std::string HashOf(const std::string& id) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  // The hash is always 32 digits, so ReadCache can split the file at that length without a
  // separator.
  return MD5Data(reinterpret_cast<const uint8_t*>(id.data()), id.size(), digits);
}

// Tries the cache, and the address if the cache has no sound copy.
class PackRequest : public BundleRequest {
 public:
  PackRequest(std::string url, std::string hash, const DownloadLimits& limits)
      : url_(std::move(url)), hash_(std::move(hash)), limits_(limits) {
    ReadCache();
    // A pack with another hash or a failed read leaves no bundle, and the download takes over.
    if (!bundle_) download_.emplace(url_, limits_);
  }

  RequestStatus Poll() override {
    if (status_ == RequestStatus::Running) status_ = bundle_ ? Verify() : Receive();
    return status_;
  }

  std::shared_ptr<const AssetBundle> Bundle() const override {
    return status_ == RequestStatus::Completed ? bundle_ : nullptr;
  }

 private:
  RequestStatus Receive() {
    if (const RequestStatus status = download_->Poll(); status != RequestStatus::Completed) return status;
    bundle_ = std::make_shared<ZipBundle>(std::move(download_->Body()));
    // Still running, since the next poll begins to verify what has arrived.
    return RequestStatus::Running;
  }

  RequestStatus Verify() {
    const RequestStatus status = bundle_->Verify();
    if (status == RequestStatus::Completed && download_) WriteCache();
    // A faulty cached copy is replaced by a download, but a faulty download ends the request, so
    // there is one retry at most.
    if (status != RequestStatus::Faulted || download_) return status;
    bundle_ = nullptr;
    download_.emplace(url_, limits_);
    return RequestStatus::Running;
  }

  void ReadCache() try {
    const std::string cached = Files().Exists(kCacheFile) ? Files().Read(kCacheFile) : "";
    if (cached.starts_with(hash_)) bundle_ = std::make_shared<ZipBundle>(cached.substr(hash_.size()));
  } catch (const FileError& error) {
    LogWarning("The cached level pack is lost: {}", error.what());
  }

  void WriteCache() const try {
    Files().Write(kCacheFile, hash_ + bundle_->Bytes());
  } catch (const FileError& error) {
    LogWarning("The level pack is not cached: {}", error.what());
  }

  std::string url_, hash_;
  DownloadLimits limits_;
  std::optional<Download> download_;
  std::shared_ptr<ZipBundle> bundle_;
  RequestStatus status_ = RequestStatus::Running;
};

}  // namespace

std::unique_ptr<BundleRequest> WebLevelPacks::Get(const std::string& url, const std::string& id) {
  const DownloadLimits limits{.maxBytes = kMaxBytes, .timeout = kTimeout, .allowFiles = allowFiles_};
  return std::make_unique<PackRequest>(url, HashOf(id), limits);
}

}  // namespace hexpour
