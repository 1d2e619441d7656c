#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hexpour {

class JsonError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// A JSON value whose objects keep their order. It is cheap to include: the parser stays in json.cpp.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);  // keeps its shortest form: 0.1f is written 0.1
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Throws JsonError for malformed or absurdly deep text.
  static Json Parse(std::string_view text);
  // Compact ASCII: other characters are escaped.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  // Each throws JsonError for a value of another type.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // A member of an object, or none.
  const Json* Find(std::string_view key) const;
  // A member of an object, or null.
  const Json& operator[](std::string_view key) const;
  // Adds or replaces a member; anything but an object becomes an empty object first.
  Json& Set(std::string_view key, Json value);
  // Lays `top` over this value: objects merge member by member, anything else is replaced.
  void Overlay(const Json& top);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace hexpour
