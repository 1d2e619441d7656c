/*
 * Gives typed access to single preference keys. PlayerPrefInt and PlayerPrefString ask the store
 * on each read, while PlayerPrefLong and PlayerPrefListInt work on a copy taken at construction
 * and do not notice later writes made elsewhere. The setters of single values compare first, so
 * setting an equal value neither writes nor raises a signal.
 */
#include "sdk/kernel/values/player_prefs.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {

PlayerPrefInt::PlayerPrefInt(std::string name, int defaultValue) : _name(std::move(name)) {
  // Once written, the default counts as a stored value, so another default passed later does not
  // replace it.
  if (!HasKey()) Prefs().SetInt(_name, defaultValue);
}

int PlayerPrefInt::Value() const { return Prefs().GetInt(_name); }
bool PlayerPrefInt::HasKey() const { return Prefs().HasKey(_name); }

void PlayerPrefInt::SetValue(int value) {
  if (value == Value()) return;
  Prefs().SetInt(_name, value);
  OnChanged.Raise(value);
}

void PlayerPrefInt::SetBoolValue(bool value) {
  // Compares as flags, so a stored 2 already counts as true and stays 2.
  if (value != BoolValue()) SetValue(value ? 1 : 0);
}

PlayerPrefLong::PlayerPrefLong(std::string name) : _name(std::move(name)) {
  const std::string stored = Prefs().GetString(_name);
  try {
    // An empty text is not parsed and leaves the value at 0.
    if (!stored.empty()) _currentValue = Parse<int64_t>(stored);
  } catch (const ParseError&) {
    LogInfo("{}", stored);
    throw;
  }
}

void PlayerPrefLong::SetValue(int64_t value) {
  if (value == _currentValue) return;
  // Updated before the signal, so a handler that calls Value() gets the new number.
  _currentValue = value;
  Prefs().SetString(_name, std::to_string(value));
  OnChanged.Raise(value);
}

std::string PlayerPrefString::Value() const { return Prefs().GetString(_name, _default); }
// Asks without _default, which would otherwise pass for a stored text.
bool PlayerPrefString::Exist() const { return !Prefs().GetString(_name).empty(); }
void PlayerPrefString::Clear() { Prefs().DeleteKey(_name); }

void PlayerPrefString::SetValue(std::string_view value) {
  if (value != Value()) Prefs().SetString(_name, value);
}

PlayerPrefListInt::PlayerPrefListInt(std::string key, std::vector<int> value)
    : defaultValue(std::move(value)), key(std::move(key)), current_(Get()) {}

std::vector<int> PlayerPrefListInt::Get() const {
  // Tests for the key, not for an empty text: a list that was cleared is stored as "" and must not
  // turn back into the default.
  if (!Prefs().HasKey(key)) return defaultValue;
  return VarnelSerializationExtensions::ListIntFromString(Prefs().GetString(key));
}

bool PlayerPrefListInt::Contains(int value) const { return std::ranges::count(current_, value) > 0; }

void PlayerPrefListInt::Add(int add) {
  current_.push_back(add);
  Save();
}

bool PlayerPrefListInt::AddDistinct(int add) {
  if (Contains(add)) return false;
  Add(add);
  return true;
}

void PlayerPrefListInt::Remove(int remove) {
  // Takes out the first match only: removing 4 from 4,1,4 leaves 1,4.
  if (const auto first = std::ranges::find(current_, remove); first != current_.end()) current_.erase(first);
  Save();
}

void PlayerPrefListInt::RemoveAll(int remove) {
  std::erase(current_, remove);
  Save();
}

void PlayerPrefListInt::Clear() {
  current_.clear();
  Save();
}

void PlayerPrefListInt::Save() const {
  Prefs().SetString(key, VarnelSerializationExtensions::ToString(current_));
}

}  // namespace hexpour
