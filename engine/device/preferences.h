#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hexpour {

class Json;

// Small values kept between runs. Reading a key as another type than it holds gives the fallback.
class Preferences {
 public:
  // Reads the file. One that is not a JSON object is set aside with the ending ".bad"; one that cannot be
  // read is left alone, and not saved over in this run. A value that the game cannot have stored is dropped.
  Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file if anything changed. The run does so on losing focus, on pausing and on quitting.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  void Adopt(const std::string& key, const Json& value);
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool writable_ = true;
};

Preferences& Prefs();

// True once in the life of an installation: it sets that preference from 0 to 1.
bool IsFirstTime(std::string_view key);

}  // namespace hexpour
