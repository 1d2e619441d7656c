#include "sdk/kernel/values/player_prefs.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {

PlayerPrefInt::PlayerPrefInt(std::string name, int defaultValue) : name_(std::move(name)) {
  if (!HasKey()) Prefs().SetInt(name_, defaultValue);
}

int PlayerPrefInt::Value() const { return Prefs().GetInt(name_); }
bool PlayerPrefInt::HasKey() const { return Prefs().HasKey(name_); }

void PlayerPrefInt::SetValue(int value) {
  if (value == Value()) return;
  Prefs().SetInt(name_, value);
  OnChanged.Raise(value);
}

void PlayerPrefInt::SetBoolValue(bool value) {
  if (value != BoolValue()) SetValue(value ? 1 : 0);
}

PlayerPrefLong::PlayerPrefLong(std::string name) : name_(std::move(name)) {
  const std::string stored = Prefs().GetString(name_);
  try {
    if (!stored.empty()) currentValue_ = Parse<int64_t>(stored);
  } catch (const ParseError&) {
    LogInfo("{}", stored);
    throw;
  }
}

void PlayerPrefLong::SetValue(int64_t value) {
  if (value == currentValue_) return;
  currentValue_ = value;
  Prefs().SetString(name_, std::to_string(value));
  OnChanged.Raise(value);
}

std::string PlayerPrefString::Value() const { return Prefs().GetString(name_, default_); }
bool PlayerPrefString::Exist() const { return !Prefs().GetString(name_).empty(); }
void PlayerPrefString::Clear() { Prefs().DeleteKey(name_); }

void PlayerPrefString::SetValue(std::string_view value) {
  if (value != Value()) Prefs().SetString(name_, value);
}

PlayerPrefListInt::PlayerPrefListInt(std::string key, std::vector<int> value)
    : defaultValue_(std::move(value)), key_(std::move(key)), current_(Get()) {}

std::vector<int> PlayerPrefListInt::Get() const {
  if (!Prefs().HasKey(key_)) return defaultValue_;
  return VarnelSerializationExtensions::ListIntFromString(Prefs().GetString(key_));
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
  Prefs().SetString(key_, VarnelSerializationExtensions::ToString(current_));
}

}  // namespace hexpour
