/*
 * Implements maps whose key and value share a position in two lists, in the order of first
 * insertion. Each lookup is a linear scan. Set goes through Put, which grows both lists together,
 * and text is read through ReadOrEmpty, which turns down lists that do not match.
 */
#include "sdk/analytics/dictionaries.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/device/preferences.h"

namespace hexpour {
namespace {

// The length of the list when the key is absent.
template <class K>
size_t PositionOf(const std::vector<K>& keys, const K& key) {
  return std::ranges::find(keys, key) - keys.begin();
}

template <class T>
void Put(std::vector<T>& keys, std::vector<T>& values, const T& key, T value) {
  const size_t position = PositionOf(keys, key);
  // A known key keeps its place. For a new one both lists grow first, which makes the old size a
  // valid index for the assignment below.
  if (position == keys.size()) {
    keys.push_back(key);
    values.emplace_back();
  }
  values[position] = std::move(value);
}

template <class Map>
Map ReadOrEmpty(const std::string& text) {
  try {
    Map map;
    FromJson(Json::Parse(text), map);
    bool parallel = false;
    // Two keys with one value give an empty map. Without this test, a lookup of the second key
    // would read past the end of the values.
    map.VisitFields([&](const auto& keys, const auto& values) { parallel = keys.size() == values.size(); });
    return parallel ? map : Map();
  } catch (const JsonError&) {
    return Map();
  }
}

}  // namespace

bool BaseSerializableDictionary2::Exist(int key) const { return PositionOf(keys, key) < keys.size(); }

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Load(const std::string& key) {
  auto map = ReadOrEmpty<IntegerSerializableDictionary2>(Prefs().GetString(key, "{}"));
  // The key is not one of the recorded fields, so it has to be set after reading, or Save would
  // store nothing.
  map.SetKey(key);
  return map;
}

void IntegerSerializableDictionary2::Save() const {
  if (!key_.empty()) Prefs().SetString(key_, ToJson(*this).Dump());
}

int IntegerSerializableDictionary2::operator[](int key) const {
  return Exist(key) ? items[PositionOf(keys, key)] : _defaultValue;
}

void IntegerSerializableDictionary2::Set(int key, int value) { Put(keys, items, key, value); }

void IntegerSerializableDictionary2::ClearDict() {
  keys.clear();
  items.clear();
}

int IntegerSerializableDictionary2::Sum() const { return std::accumulate(items.begin(), items.end(), 0); }

int IntegerSerializableDictionary2::Max() const { return keys.empty() ? -1 : std::ranges::max(keys); }

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Clone() const {
  // The clone has no key, so saving it cannot overwrite the stored map.
  IntegerSerializableDictionary2 clone;
  clone.keys = keys;
  clone.items = items;
  return clone;
}

DictStringString2 DictStringString2::Parse(const std::string& text) {
  return ReadOrEmpty<DictStringString2>(text);
}

bool DictStringString2::Exist(const std::string& key) const { return PositionOf(keys, key) < keys.size(); }

std::string DictStringString2::Get(const std::string& key) const {
  if (Exist(key)) return values[PositionOf(keys, key)];
  // The empty result looks the same as a stored empty text; Exist tells them apart.
  LogError("not found");
  return "";
}

void DictStringString2::Set(const std::string& key, std::string value) {
  Put(keys, values, key, std::move(value));
}

std::string DictStringString2::GetString() const {
  std::string text;
  for (size_t i = 0; i < keys.size(); ++i) text += (i > 0 ? "," : "") + keys[i] + ":" + values[i];
  return text;
}

bool DictStringString2::Equal(const DictStringString2& other) const {
  // With equal counts, a check in one direction is enough as long as no key repeats, which Set
  // ensures. Exist comes first so that a missing key does not log an error.
  return Count() == other.Count() && std::ranges::all_of(other.keys, [&](const std::string& key) {
           return Exist(key) && Get(key) == other.Get(key);
         });
}

}  // namespace hexpour
