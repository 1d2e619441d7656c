/*
 * Translates between keys and their names with a table that is built once, on first use, from the
 * text of the enum's own member list.
 */
#include "sdk/kernel/remote/remote_config_key.h"

#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

// Numbers the members of "a, b = 30, c" as the compiler does.
std::map<RemoteConfigKey, std::string> ReadKeyList() {
  const std::string list = VarnelSerializationExtensions::RemoveWhiteSpace(kRemoteConfigKeyList);
  std::map<RemoteConfigKey, std::string> names;
  int number = 0;
  for (const std::string_view member : SplitAt(list, ',')) {
    const std::vector<std::string_view> sides = SplitAt(member, '=');
    // "max_inter_ad_id=30" sets the count to 30, and the next member, which has no number, gets
    // 31.
    if (sides.size() > 1) number = Parse<int>(sides[1]);
    names.emplace(static_cast<RemoteConfigKey>(number++), sides[0]);
  }
  return names;
}

const std::map<RemoteConfigKey, std::string>& Names() {
  static const auto names = ReadKeyList();
  return names;
}

}  // namespace

// The view points into the static table, so it stays valid after the call.
std::string_view NameOf(RemoteConfigKey key) {
  const auto found = Names().find(key);
  return found == Names().end() ? std::string_view() : found->second;
}

std::optional<RemoteConfigKey> RemoteConfigKeyNamed(std::string_view name) {
  for (const auto& [key, known] : Names()) {
    if (known == name) return key;
  }
  return std::nullopt;
}

}  // namespace hexpour
