#include "sdk/kernel/remote/remote_config_client.h"

#include "sdk/kernel/values/extensions.h"

namespace hexpour {

ConfigValue::ConfigValue(const Json& value) {
  if (!value.IsNull()) text_ = value.IsString() ? value.AsString() : value.Dump();
}

int64_t ConfigValue::LongValue() const {
  if (const std::optional<int64_t> whole = TryParse<int64_t>(text_)) return *whole;
  return std::abs(DoubleValue()) < 0x1p63 ? static_cast<int64_t>(DoubleValue()) : 0;
}

double ConfigValue::DoubleValue() const { return TryParse<double>(text_).value_or(0); }

std::optional<bool> ConfigValue::AsBoolean() const {
  const std::string word = AsciiLower(text_);
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

bool ConfigValue::ReadsAs(const Json& example) const {
  if (example.IsBool()) return AsBoolean().has_value();
  if (!example.IsNumber()) return true;
  const std::optional<double> number = TryParse<double>(text_);
  return number && std::abs(*number) < 0x1p63;
}

}  // namespace hexpour
