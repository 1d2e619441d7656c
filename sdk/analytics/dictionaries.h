#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

// Small ordered maps that are stored as two parallel lists.
namespace hexpour {

class BaseSerializableDictionary2 {
 public:
  virtual ~BaseSerializableDictionary2() = default;

  virtual void ClearDict() = 0;
  virtual bool Exist(int key) const;
  const std::vector<int>& Keys() const { return keys; }

 protected:
  std::vector<int> keys;
};

class IntegerSerializableDictionary2 : public BaseSerializableDictionary2 {
 public:
  explicit IntegerSerializableDictionary2(int defaultValue = 0) : _defaultValue(defaultValue) {}

  // The map stored under a preference key. It is empty when that is unreadable or its lists differ in length.
  static IntegerSerializableDictionary2 Load(const std::string& key);
  void Save() const;
  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }

  // The default value for a key that is absent.
  int operator[](int key) const;
  void Set(int key, int value);
  void ClearDict() override;

  int Count() const { return static_cast<int>(items.size()); }
  int Sum() const;
  int CountValue() const { return Sum(); }
  bool AnyValue() const { return Sum() > 0; }
  // The largest key, or -1.
  int Max() const;
  int Current() const { return _currentValue; }
  void SetCurrent(int value) { _currentValue = value; }
  // A map with the same entries and nothing else.
  IntegerSerializableDictionary2 Clone() const;

  HEXPOUR_RECORD(keys, items);

 private:
  int _currentValue = 0;
  int _defaultValue;
  std::vector<int> items;
  std::string key_;
};

struct DictStringString2 {
  virtual ~DictStringString2() = default;

  // Empty when the text is unreadable or its lists differ in length.
  static DictStringString2 Parse(const std::string& text);

  virtual bool Exist(const std::string& key) const;
  virtual std::string Get(const std::string& key) const;
  virtual void Set(const std::string& key, std::string value);
  int Count() const { return static_cast<int>(keys.size()); }
  // "key:value,key:value"
  std::string GetString() const;
  // The same entries, in any order.
  bool Equal(const DictStringString2& other) const;

  std::vector<std::string> keys, values;
  HEXPOUR_RECORD(keys, values);
};

}  // namespace hexpour
