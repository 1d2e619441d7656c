/*
 * Keeps the preferences in a map and stores them as a JSON object. The constructor loads the file
 * through Adopt, getters and setters then touch only the map, and Save writes it back when
 * `changed_` is set. `writable_` turns false when the existing file could not be read or set
 * aside, so that Save does not overwrite it in this run.
 */
#include "engine/device/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/data/json.h"
#include "engine/device/host.h"
#include "engine/device/set_aside.h"

namespace hexpour {
namespace {

constexpr std::string_view kFile = "preferences.json";

}  // namespace

Preferences::Preferences() {
  if (!Files().Exists(kFile)) return;
  std::string text;
  try {
    text = Files().Read(kFile);
  } catch (const FileError& error) {
    LogWarning("{}; the preferences are left as they are, and not saved in this run", error.what());
    writable_ = false;
    return;
  }
  try {
    const Json stored = Json::Parse(text);
    // AsObject throws JsonError for valid JSON that is not an object, so such a file is set aside
    // just like a malformed one.
    for (const auto& [key, value] : stored.AsObject()) Adopt(key, value);
  } catch (const JsonError& error) {
    values_.clear();
    LogWarning("The preferences are unreadable ({}) and are set aside as {}", error.what(),
               KeptCopyName(kFile));
    try {
      SetAside(Files(), kFile);
    } catch (const FileError& failure) {
      LogError("Could not set the preferences aside, so they will not be saved: {}", failure.what());
      writable_ = false;
    }
  }
}

void Preferences::Adopt(const std::string& key, const Json& value) {
  // An integer too large for an int falls through to the next case: 3000000000 is kept as the
  // float 3e9.
  if (value.IsInteger() && std::in_range<int>(value.AsInteger())) {
    values_[key] = static_cast<int>(value.AsInteger());
  } else if (value.IsNumber() && std::abs(value.AsNumber()) <= std::numeric_limits<float>::max()) {
    values_[key] = static_cast<float>(value.AsNumber());
  } else if (value.IsString()) {
    values_[key] = value.AsString();
  } else {
    LogWarning("The preference {} holds no value the game could have stored, and is dropped", key);
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  // Types are not converted: a key set by SetInt gives GetFloat its fallback, just as a missing
  // key does.
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto known = values_.find(key);
  (known != values_.end() ? known->second : values_[std::string(key)]) = std::move(value);
  changed_ = true;
}

// The |= keeps an earlier unsaved change marked when the key to delete does not exist.
void Preferences::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  values_.clear();
  changed_ = true;
}

void Preferences::Save() {
  if (!changed_ || !writable_) return;
  Json::Object members;
  for (const auto& [key, value] : values_) {
    // JSON has no infinity, and one such value must not cost all the others.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) continue;
    // A whole float is written with its point, as 3.0, so that Adopt reads it back as a float and
    // not as an int.
    members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  try {
    Files().Write(kFile, Json(std::move(members)).Dump());
    // Cleared only after the write has succeeded, so a failed save is tried again at the next
    // call.
    changed_ = false;
  } catch (const FileError& error) {
    LogError("Could not save the preferences: {}", error.what());
  }
}

// The mark is set in memory and reaches the file with the next successful Save. A key that holds a
// float or text reads as 0 here, and is then replaced by 1.
bool IsFirstTime(std::string_view key) {
  if (Prefs().GetInt(key) != 0) return false;
  Prefs().SetInt(key, 1);
  return true;
}

}  // namespace hexpour
