#pragma once

#include <functional>

#include "engine/data/record.h"

namespace hexpour {

// The saved files, "data/<folder>/<file>.txt", whatever record they hold.
class SavedFile {
 public:
  static std::string GetFilePath(std::string_view FolderName, std::string_view FileName);

 protected:
  static void Write(const Json& json, std::string_view folder, std::string_view file);
  // `adopt` throws JsonError to refuse the content.
  static void Read(std::string_view folder, std::string_view file, const std::function<void(Json)>& adopt);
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

  // None for a file that is missing, null or damaged; a damaged one is kept as "<file>.txt.bad". A record
  // has its say through `T::RepairJson(Json&)` and `CheckSound(T&)`, if it has them.
  static std::optional<T> Load(std::string_view folder, std::string_view file) {
    std::optional<T> loaded;
    Read(folder, file, [&loaded](Json json) {
      if (json.IsNull()) return;
      if constexpr (requires { T::RepairJson(json); }) T::RepairJson(json);
      T record = FromJson<T>(json);
      if constexpr (requires { CheckSound(record); }) CheckSound(record);
      loaded = std::move(record);
    });
    return loaded;
  }
};

}  // namespace hexpour
