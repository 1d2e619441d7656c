#pragma once

#include "sdk/analytics/clients.h"
#include "sdk/analytics/dictionaries.h"

// What the kit takes from the attribution service's account of an installation.
namespace hexpour {

struct ConversionEntry {
  Parameter Param;
  // Lower is kept longer.
  int order;
  // "name=value"
  std::string log;
};

// The members that fit in one analytics event, the most telling first.
std::vector<ConversionEntry> ConversionEntries(const Json::Object& data);
// The members that become user properties.
DictStringString2 ConversionProperties(const Json& data, const std::vector<std::string>& whitelist);

}  // namespace hexpour
