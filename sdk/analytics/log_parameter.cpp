#include "sdk/analytics/log_parameter.h"

#include <fmt/core.h>

#include <stdexcept>

namespace hexpour {

KeyedValue::KeyedValue(WireName name, OptionalText value, int order)
    : order_(order), text_(std::move(value)), key_(std::move(name.text)), type_(ParamType::StringType) {}

KeyedValue::KeyedValue(WireName name, const char* value, int order)
    : KeyedValue(std::move(name), OptionalText(value), order) {}

KeyedValue::KeyedValue(WireName name, std::string_view value, int order)
    : KeyedValue(std::move(name), OptionalText(value), order) {}

KeyedValue::KeyedValue(WireName name, const std::string& value, int order)
    : KeyedValue(std::move(name), OptionalText(value), order) {}

KeyedValue::KeyedValue(WireName name, bool value, int order)
    : order_(order), flag_(value), key_(std::move(name.text)), type_(ParamType::BooleanType) {}

KeyedValue::KeyedValue(WireName name, int value, int order)
    : order_(order), integer_(value), key_(std::move(name.text)), type_(ParamType::IntType) {}

KeyedValue::KeyedValue(WireName name, float value, int order)
    : order_(order), number_(value), key_(std::move(name.text)), type_(ParamType::FloatType) {}

KeyedValue::KeyedValue(WireName name, bool value, int value2, float value3, OptionalText value4,
                       ParamType type)
    : text_(std::move(value4)),
      flag_(value),
      integer_(value2),
      number_(value3),
      key_(std::move(name.text)),
      type_(type) {
  if (NameOf(type).empty()) throw std::out_of_range("type");
}

Parameter KeyedValue::Prepare(const char* yes, const char* no) const {
  if (type_ == ParamType::IntType) return {key_, int64_t{integer_}};
  if (type_ == ParamType::FloatType) return {key_, double{number_}};
  return {key_, Spell(yes, no)};
}

OptionalText KeyedValue::Spell(const char* yes, const char* no) const {
  if (type_ == ParamType::BooleanType) return flag_ ? yes : no;
  if (type_ == ParamType::IntType) return std::to_string(integer_);
  if (type_ == ParamType::FloatType) return fmt::format("{}", number_);
  return text_;
}

std::string Tavir::LogParameter::GetDisplay() const {
  constexpr const char* kTypeWords[] = {"Boolean", "String", "Int", "Float"};
  return fmt::format("{}:{}:{}", stringKey(), kTypeWords[static_cast<int>(type())], Shown());
}

std::string Tavir::LogParameter::GetDisplayMinify() const { return stringKey() + ":" + Shown(); }

std::string Tavir::LogParameter::GetLog() const { return fmt::format("{}:{}", NameOf(type()), Shown()); }

EventParameters operator+(EventParameters list, const EventParameters& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

EventParameters When(bool condition, const Tavir::LogParameter& parameter) {
  return condition ? EventParameters{parameter} : EventParameters();
}

EventParameters IfAny(ParameterEnum key, const std::string& text) { return When(!text.empty(), {key, text}); }

}  // namespace hexpour
