/*
 * Serves the entries of a zip archive held in memory, by way of libzip. The caller repeats Verify
 * until it no longer answers Running; each call unpacks some entries, drops their text and adds to
 * the shared totals. LoadText looks an entry up by name and unpacks it afresh. Both go through
 * Unpack, which holds the limit per entry, while Verify holds the limit on the whole.
 */
#include "platform/services/zip_bundle.h"

#include <zip.h>

namespace hexpour {
namespace {

// What one step of verifying may cost.
constexpr size_t kBytesPerStep = 256 << 10;
constexpr int kEntriesPerStep = 100;

}  // namespace

ZipBundle::ZipBundle(std::string bytes) : bytes_(std::move(bytes)) {
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), /*freep=*/0, nullptr);
  if (source && !bytes_.empty()) archive_ = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  // An opened archive owns its source, so it is freed here only when opening failed. The archive
  // reads from bytes_ without a copy, so the string must outlive it unchanged.
  if (!archive_) zip_source_free(source);
}

ZipBundle::~ZipBundle() {
  if (archive_) zip_discard(archive_);
}

RequestStatus ZipBundle::Verify() {
  const int64_t entries = archive_ ? zip_get_num_entries(archive_, 0) : -1;
  if (entries < 0 || entries > kMaxEntries) return RequestStatus::Faulted;
  const int64_t lastEntry = std::min(entries, verified_ + kEntriesPerStep);
  // With 250 small entries, three calls reach 100, 200 and 250, and the third answers Completed.
  // Large entries end a step sooner, though the last one may overshoot.
  for (const size_t enough = unpackedBytes_ + kBytesPerStep; verified_ < lastEntry && unpackedBytes_ < enough;
       ++verified_) {
    const std::optional<std::string> text = Unpack(verified_);
    if (!text || (unpackedBytes_ += text->size()) > kMaxUnpackedBytes) return RequestStatus::Faulted;
  }
  return verified_ == entries ? RequestStatus::Completed : RequestStatus::Running;
}

std::optional<std::string> ZipBundle::LoadText(std::string_view name) const {
  for (const char* ending : {"", ".json"}) {
    const int64_t index = zip_name_locate(archive_, (std::string(name) + ending).c_str(), 0);
    if (index >= 0) return Unpack(index);
  }
  return std::nullopt;
}

// The size that an entry claims is not trusted. Its checksum is tested as its end is read.
std::optional<std::string> ZipBundle::Unpack(int64_t index) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive_, index, 0),
                                                                zip_fclose);
  std::string text;
  char chunk[16 << 10];
  while (entry && text.size() <= kMaxEntryBytes) {
    const int64_t count = zip_fread(entry.get(), chunk, sizeof chunk);
    if (count == 0) return text;
    if (count < 0) break;
    text.append(chunk, count);
  }
  return std::nullopt;
}

}  // namespace hexpour
