#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/data/enumeration.h"
#include "engine/data/json.h"

// Lists a record's fields, in the order of their keys, and so gives it ToJson and FromJson. A field is a
// bool, number, text, enumeration or record, or a vector, optional or shared_ptr of one.
#define HEXPOUR_RECORD(...)                                    \
  static constexpr std::string_view kFieldList = #__VA_ARGS__; \
  void VisitFields(auto&& visit) { visit(__VA_ARGS__); }       \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); } \
  static_assert(true)

namespace hexpour {

template <class T>
concept Record = requires {
  T::kFieldList;
};

namespace detail {

template <class T>
concept List = requires(T list) {
  list.emplace_back();
};

template <class T>
concept Nullable = requires(T holder) {
  holder.reset();
};

template <Record T>
std::span<const std::string_view> FieldNames() {
  static const auto names = SplitNames(T::kFieldList);
  return names;
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json::Object members;
    auto name = detail::FieldNames<T>().begin();
    value.VisitFields([&](const auto&... fields) { (members.emplace_back(*name++, ToJson(fields)), ...); });
    return members;
  } else if constexpr (detail::List<T>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJson<typename T::value_type>(item));
    return items;
  } else if constexpr (detail::Nullable<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else {
    return value;
  }
}

// Fills `value` from `json`. A field whose key is missing keeps what it has, and null reads as an empty
// text, list or holder or as a record left alone. A wrong type or a number out of range throws JsonError.
template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (Record<T>) {
    if (json.IsNull()) return;
    if (!json.IsObject()) throw JsonError("expected an object");
    const auto read = [&json](std::string_view key, auto& field) {
      try {
        if (const Json* member = json.Find(key)) FromJson(*member, field);
      } catch (const JsonError& error) {
        throw JsonError(std::string(key) + ": " + error.what());
      }
    };
    auto name = detail::FieldNames<T>().begin();
    value.VisitFields([&](auto&... fields) { (read(*name++, fields), ...); });
  } else if constexpr (detail::List<T>) {
    value.clear();
    if (json.IsNull()) return;
    for (const Json& item : json.AsArray()) {
      typename T::value_type element{};
      FromJson(item, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (detail::Nullable<T>) {
    value.reset();
    if (json.IsNull()) return;
    if constexpr (requires { value.emplace(); }) {
      value.emplace();
    } else {
      value = std::make_shared<typename T::element_type>();
    }
    FromJson(json, *value);
  } else if constexpr (NamedEnum<T>) {
    if (json.AsInteger() < 0 || json.AsInteger() >= EnumCount<T>()) throw JsonError("no such member");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("integer out of range");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_floating_point_v<T>) {
    constexpr double kLargest = std::numeric_limits<T>::max();
    if (json.AsNumber() > kLargest || json.AsNumber() < -kLargest) throw JsonError("number out of range");
    value = static_cast<T>(json.AsNumber());
  } else {
    value = json.IsNull() ? T() : json.AsString();
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  FromJson(json, value);
  return value;
}

}  // namespace hexpour
