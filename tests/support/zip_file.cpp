/*
 * Packs named texts into an archive in a temporary folder and returns the archive's bytes.
 */
#include "tests/support/zip_file.h"

#include <zip.h>

#include "platform/desktop/disk_store.h"
#include "tests/support/temp_folder.h"

namespace hexpour {

std::string ZipOf(const std::map<std::string, std::string>& entries, bool compressed) {
  const TempFolder folder;
  zip_t* archive = zip_open((folder / "archive").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, text] : entries) {
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    zip_set_file_compression(archive, index, compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  // libzip reads the entries' buffers and writes the file only here, so closing must come before
  // the read.
  zip_close(archive);
  return ReadFile(folder / "archive");
}

}  // namespace hexpour
