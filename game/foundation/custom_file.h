#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace hexpour {

// The saved files, "data/<folder>/<file>.txt", whatever record they hold.
class SavedFile {
 public:
  static std::string GetFilePath(std::string_view FolderName, std::string_view FileName);
  // Whether this run writes nothing over that file: it could not be read, or not be kept aside.
  static bool IsHeldBack(std::string_view folder, std::string_view file);
  // Writes no saved file for the rest of the run.
  static void HoldBackAll();

 protected:
  // Writes nothing over a file that is held back.
  static void Write(const Json& json, std::string_view folder, std::string_view file);
  // Hands `adopt` what the file holds, and a list for a line on each field it mends; `adopt` throws
  // JsonError to refuse the content.
  using Adopt = std::function<void(Json, std::vector<std::string>& mended)>;
  static void Read(std::string_view folder, std::string_view file, const Adopt& adopt);
};

// Neither operation throws: a failure is logged, and the caller goes on.
template <class T>
class CustomFile : public SavedFile {
 public:
  // No record is saved as null.
  static void Save(const T* data, std::string_view folder, std::string_view file) {
    Write(data ? ToJson(*data) : Json(), folder, file);
  }
  static void Save(const T& data, std::string_view folder, std::string_view file) {
    Save(&data, folder, file);
  }

  // None for a file that is missing, unreadable, null or damaged. A field that cannot be read costs only
  // itself; a file that is no record is damaged, and kept as "<file>.txt.bad". A record has its say through
  // `T::RepairJson(Json&, mended)` and `CheckSound(T&)`, if it has them.
  static std::optional<T> Load(std::string_view folder, std::string_view file) {
    std::optional<T> loaded;
    Read(folder, file, [&loaded](Json json, std::vector<std::string>& mended) {
      if (json.IsNull()) return;
      if constexpr (requires { T::RepairJson(json, mended); }) T::RepairJson(json, mended);
      T record{};
      FromJsonMending(json, record, mended);
      if constexpr (requires { CheckSound(record); }) CheckSound(record);
      loaded = std::move(record);
    });
    return loaded;
  }
};

}  // namespace hexpour
