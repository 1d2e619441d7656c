#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/enumeration.h"

namespace hexpour {

HEXPOUR_ENUM(PlayerPrefEnum, test_device_id, cache_consent_admob, level_difficulty, played, current_placement,
             passed_level);

// An integer or a flag under one preference key.
class PlayerPrefInt {
 public:
  explicit PlayerPrefInt(std::string name) : _name(std::move(name)) {}
  explicit PlayerPrefInt(PlayerPrefEnum key) : _name("extra_" + std::string(NameOf(key))) {}
  // Writes the default at once if the key is absent.
  PlayerPrefInt(std::string name, int defaultValue);

  int Value() const;
  void SetValue(int value);
  bool BoolValue() const { return Value() != 0; }
  void SetBoolValue(bool value);
  bool HasKey() const;

  Signal<int> OnChanged;

 private:
  std::string _name;
};

// Stored as decimal text and read once, by the constructor, which throws ParseError for any other text.
class PlayerPrefLong {
 public:
  explicit PlayerPrefLong(std::string name);

  int64_t Value() const { return _currentValue; }
  void SetValue(int64_t value);

  Signal<int64_t> OnChanged;

 private:
  int64_t _currentValue = 0;
  std::string _name;
};

class PlayerPrefString {
 public:
  PlayerPrefString(std::string name, std::string defaultValue)
      : _name(std::move(name)), _default(std::move(defaultValue)) {}

  std::string Value() const;
  void SetValue(std::string_view value);
  // A text is stored, and it is not empty.
  bool Exist() const;
  void Clear();

 private:
  std::string _name;
  std::string _default;
};

// Stored as "1,4,8". It is read once, by the constructor, and written whole after each change.
class PlayerPrefListInt {
 public:
  PlayerPrefListInt(std::string key, std::vector<int> value);

  const std::vector<int>& Current() const { return current_; }
  // Reads the stored list afresh.
  std::vector<int> Get() const;
  int Count() const { return static_cast<int>(current_.size()); }
  bool Contains(int value) const;

  void Add(int add);
  // False if the list held it already.
  bool AddDistinct(int add);
  void Remove(int remove);
  void RemoveAll(int remove);
  void Clear();
  void Save() const;

 private:
  std::vector<int> defaultValue;
  std::string key;
  std::vector<int> current_;
};

}  // namespace hexpour
