/*
 * Turns the attribution service's JSON into a ranked, bounded list of event parameters and into a
 * dictionary of user properties. Both take their values through TextOf, so a value reads the same
 * in either.
 */
#include "sdk/analytics/conversion_data.h"

#include "engine/core/utf8.h"

namespace hexpour {
namespace {

constexpr size_t kMostEntries = 25;
constexpr size_t kLongestValue = 100;

// Every key that these two lists do not match is of the first priority. The blank at the end of the last key
// is part of it.
constexpr std::string_view kSecondPriorityPrefixes[] = {
    "af_sub", "iscache", "af_r", "is_universal_link", "af_click_lookback", "is_incentivized"};
constexpr std::string_view kThirdPriorityKeys[] = {"clickid", "match_type", "is_branded_link",
                                                   "http_referrer "};

int PriorityOf(std::string_view key) {
  // "af_sub1" matches a prefix and ranks 1, "clickid" ranks 2, and "media_source" ranks 0.
  if (std::ranges::any_of(kSecondPriorityPrefixes, [&](auto prefix) { return key.starts_with(prefix); }))
    return 1;
  return std::ranges::count(kThirdPriorityKeys, key) > 0 ? 2 : 0;
}

std::string TextOf(const Json& value) {
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

std::vector<ConversionEntry> ConversionEntries(const Json::Object& data) {
  std::vector<ConversionEntry> entries;
  for (const auto& [key, value] : data) {
    const std::string text = TextOf(value);
    // The limit counts decoded characters, not bytes. A text of exactly 100 passes, and a longer
    // one is dropped whole rather than cut.
    if (value.IsNull() || DecodeUtf8(text).size() > kLongestValue) continue;
    entries.push_back({{key, text}, PriorityOf(key), key + "=" + text});
  }
  // Sorting must come before the cut, so that the lowest ranks are lost: 20 entries of rank 0 and
  // 10 of rank 1 leave 20 and 5.
  std::ranges::stable_sort(entries, {}, &ConversionEntry::order);
  if (entries.size() > kMostEntries) entries.resize(kMostEntries);
  return entries;
}

DictStringString2 ConversionProperties(const Json& data, const std::vector<std::string>& whitelist) {
  DictStringString2 properties;
  for (const auto& [key, value] : data.AsObject()) {
    if (std::ranges::count(whitelist, key) > 0) properties.Set(key, TextOf(value));
  }
  const Json* standIn = data.Find("af_c_id");
  // Added whether or not the whitelist names it.
  if (standIn && !data.Find("campaign_id")) properties.Set("af_c_id", TextOf(*standIn));
  return properties;
}

}  // namespace hexpour
