#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sdk/analytics/clients.h"
#include "sdk/analytics/names.h"

namespace hexpour {

HEXPOUR_ENUM(ParamType, BooleanType, StringType, IntType, FloatType);

// A key and a value of one of four types. The two kinds of parameter below differ in how they spell it.
class KeyedValue {
 public:
  KeyedValue(WireName name, OptionalText value, int order = 0);
  KeyedValue(WireName name, const char* value, int order = 0);
  KeyedValue(WireName name, std::string_view value, int order = 0);
  KeyedValue(WireName name, const std::string& value, int order = 0);
  KeyedValue(WireName name, bool value, int order = 0);
  KeyedValue(WireName name, int value, int order = 0);
  KeyedValue(WireName name, float value, int order = 0);
  KeyedValue(WireName name, bool value, int value2, float value3, OptionalText value4, ParamType type);

  int order() const { return order_; }
  const OptionalText& stringValue() const { return text_; }
  bool boolValue() const { return flag_; }
  int intValue() const { return integer_; }
  float floatValue() const { return number_; }
  const std::string& stringKey() const { return key_; }
  ParamType type() const { return type_; }

 protected:
  Parameter Prepare(const char* yes, const char* no) const;
  OptionalText Spell(const char* yes, const char* no) const;

 private:
  int order_ = 0;
  OptionalText text_;
  bool flag_ = false;
  int integer_ = 0;
  float number_ = 0;
  std::string key_;
  ParamType type_;
};

// A parameter of the plain analytics calls.
class LogParameter : public KeyedValue {
 public:
  using KeyedValue::KeyedValue;

  Parameter Param() const { return Prepare("True", "False"); }
};

namespace Tavir {

// A parameter of a typed event.
class LogParameter : public KeyedValue {
 public:
  using KeyedValue::KeyedValue;

  Parameter Param() const { return Prepare("true", "false"); }
  // For the attribution service.
  OptionalText GetValueAsString() const { return Spell("true", "false"); }

  // For the consoles.
  std::string GetDisplay() const;
  std::string GetDisplayMinify() const;
  std::string GetLog() const;

 private:
  std::string Shown() const { return Spell("True", "False").value_or(""); }
};

}  // namespace Tavir

using EventParameters = std::vector<Tavir::LogParameter>;

// A list is written as a sum, of which some terms may be empty.
EventParameters operator+(EventParameters list, const EventParameters& more);
EventParameters When(bool condition, const Tavir::LogParameter& parameter);
EventParameters IfAny(ParameterEnum key, const std::string& text);

template <class List>
std::vector<Parameter> Prepared(const List& parameters) {
  std::vector<Parameter> prepared;
  for (const auto& parameter : parameters) prepared.push_back(parameter.Param());
  return prepared;
}

// The attribution service takes a map: of two parameters with one key, the first counts.
EventValues ValuesByKey(const auto& parameters, auto textOf) {
  EventValues values;
  for (const auto& parameter : parameters) {
    if (std::ranges::count(values, parameter.stringKey(), &EventValues::value_type::first) > 0) continue;
    values.emplace_back(parameter.stringKey(), std::invoke(textOf, parameter));
  }
  return values;
}

}  // namespace hexpour
