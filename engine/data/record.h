#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

// Walks a JSON value into a record. A strict reader throws JsonError at the first fault; a mending one
// notes the fault, naming the field, and goes on.
class JsonReader {
 public:
  explicit JsonReader(std::vector<std::string>* mended) : mended_(mended) {}

  // Returns false once the fault is noted; `remedy` says what the field takes instead.
  bool Fault(std::string_view fault, std::string_view remedy = "keeps its default") {
    const std::string what = where_.empty() ? std::string(fault) : where_ + ": " + std::string(fault);
    if (!mended_) throw JsonError(what);
    mended_->push_back(what + ", so it " + std::string(remedy));
    return false;
  }

  // Reads `json` into `value`, which is left as it is when the value does not fit it at all. Returns
  // whether it fitted.
  template <class T>
  bool Read(const Json& json, T& value);

 private:
  template <class T>
  bool Within(std::string_view name, const Json& json, T& value) {
    const size_t outside = where_.size();
    if (!where_.empty() && !name.starts_with('[')) where_ += '.';
    where_ += name;
    const bool fitted = Read(json, value);
    where_.resize(outside);
    return fitted;
  }

  template <class T>
  bool ReadInteger(const Json& json, T& value);

  std::vector<std::string>* mended_;
  std::string where_;
};

// An integer may be written as a float with nothing after the point; JSON itself tells the two apart.
inline std::optional<int64_t> WholeNumber(const Json& json) {
  if (json.IsInteger()) return json.AsInteger();
  if (!json.IsNumber()) return std::nullopt;
  const double number = json.AsNumber();
  constexpr double kBeyond = 0x1p63;  // the first double past the largest int64
  if (number != std::trunc(number)) return std::nullopt;
  if (number >= kBeyond) return std::numeric_limits<int64_t>::max();
  if (number < -kBeyond) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(number);
}

template <class T>
bool JsonReader::ReadInteger(const Json& json, T& value) {
  const std::optional<int64_t> whole = WholeNumber(json);
  if (!whole) return Fault("expected an integer");
  if (std::in_range<T>(*whole)) {
    value = static_cast<T>(*whole);
    return true;
  }
  // The nearest that it can hold would be as much a guess, and could grant a fortune.
  return Fault("integer out of range");
}

template <class T>
bool JsonReader::Read(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (Record<T>) {
    if (json.IsNull()) return true;
    if (!json.IsObject()) return Fault("expected an object");
    auto name = FieldNames<T>().begin();
    const auto read = [&](auto& field) {
      const std::string_view key = *name++;
      if (const Json* member = json.Find(key)) Within(key, *member, field);
    };
    value.VisitFields([&](auto&... fields) { (read(fields), ...); });
  } else if constexpr (List<T>) {
    if (json.IsNull()) {
      value.clear();
      return true;
    }
    if (!json.IsArray()) return Fault("expected a list");
    value.clear();
    for (const Json& item : json.AsArray()) {
      typename T::value_type element{};
      Within("[" + std::to_string(value.size()) + "]", item, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (Nullable<T>) {
    value.reset();
    if (json.IsNull()) return true;
    if constexpr (requires { value.emplace(); }) {
      value.emplace();
    } else {
      value = std::make_shared<typename T::element_type>();
    }
    // What cannot be read at all leaves the holder as empty as a null would.
    if (!Read(json, *value)) value.reset();
  } else if constexpr (NamedEnum<T>) {
    const std::optional<int64_t> member = WholeNumber(json);
    if (!member || *member < 0 || *member >= EnumCount<T>()) return Fault("no such member");
    value = static_cast<T>(*member);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.IsBool()) return Fault("expected true or false");
    value = json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(json, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.IsNumber()) return Fault("expected a number");
    constexpr double kLargest = std::numeric_limits<T>::max();
    const double number = json.AsNumber();
    if (number > kLargest || number < -kLargest) return Fault("number out of range");
    value = static_cast<T>(number);
  } else {
    if (!json.IsNull() && !json.IsString()) return Fault("expected a text");
    value = json.IsNull() ? T() : json.AsString();
  }
  return true;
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
// text, list or holder or as a record left alone. An integer may be written as 3.0. A wrong type or a
// number out of range throws JsonError, which names the field.
template <class T>
void FromJson(const Json& json, T& value) {
  detail::JsonReader(nullptr).Read(json, value);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  FromJson(json, value);
  return value;
}

// Reads a record as FromJson does, but a fault costs only its own field: a value of the wrong type, or a
// number beyond what the field can hold, leaves the field as it was (in a list, as its type's default).
// Each such mend adds a line to `mended`, naming the field. Throws JsonError
// only for a value that is neither an object nor null.
template <Record T>
void FromJsonMending(const Json& json, T& value, std::vector<std::string>& mended) {
  if (!json.IsNull() && !json.IsObject()) throw JsonError("expected an object");
  detail::JsonReader(&mended).Read(json, value);
}

}  // namespace hexpour
