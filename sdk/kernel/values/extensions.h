#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/ext/vector_int3.hpp>

#include "engine/core/object.h"
#include "engine/data/json.h"
#include "engine/device/host.h"

namespace hexpour {

class ParseError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// The whole text as a finite decimal number, with no blanks around it.
template <class T>
std::optional<T> TryParse(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
T Parse(std::string_view text) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw ParseError(fmt::format("'{}' is not a number of the expected kind", text));
}

// There is always one more piece than there are separators.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
std::string AsciiLower(std::string_view text);
// Null for a text that is no JSON.
Json ParseOrNull(std::string_view text);

// Lists and maps of numbers as texts such as "1,4,8" and "1:30,5:60".
namespace VarnelSerializationExtensions {

std::string ToString(const std::vector<int>& list);
std::string ToString(const std::vector<float>& list);

// One bad piece logs an error and gives an empty list.
std::vector<int> ListIntFromString(std::string_view str);
std::vector<float> ListFloatFromString(std::string_view str);

// A bad piece or a repeated key throws ParseError.
std::map<int, int> DictIntFromString(std::string_view str);
std::map<int, float> DictFloatFromString(std::string_view str);

std::string RemoveWhiteSpace(std::string_view source);

}  // namespace VarnelSerializationExtensions

namespace SdkExtenstions {

// A hook for editors: a running game has nothing to mark.
inline void SetDirty(Object&) {}
std::string LowercaseFirstLetter(std::string_view str);

// Whole days since 1970, towards zero: of a moment, of a (day, month, year), and of today.
int GetEpochDate(UtcTime time);
int GetEpochDate(glm::ivec3 date);
int GetEpochDate();

}  // namespace SdkExtenstions
}  // namespace hexpour
