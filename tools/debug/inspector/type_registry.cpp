/*
 * Builds the list of types that can be looked up by name and searches it from front to back.
 * Enumerations get their entries from EnumEntry, while the sample component is listed by name
 * alone.
 */
#include "tools/debug/inspector/type_registry.h"

#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/remote/remote_config_key.h"
#include "sdk/kernel/values/player_prefs.h"
#include "tools/debug/inspector/enum_list.h"
#include "tools/debug/inspector/test_conditional.h"

namespace hexpour {

TypeRegistry::TypeRegistry()
    : entries_{
          EnumEntry(BuiltInEnumType::Quantity, BuiltInEnumType::IntroduceEnum),
          EnumEntry(RemoteConfigKey{}, RemoteConfigKey::remote_level_data),
          EnumEntry<PlayerPrefEnum>(),
          EnumEntry<LogType>(),
          EnumEntry<EnumFindBy>(),
          EnumEntry<AIState>(),
          {.name = TypeName(typeid(TestConditional))},
      } {}

// Without a namespace the first entry of that name wins, so the order of the list matters. The
// pointer leads into `entries_` and is good only as long as the registry; null means no match.
const TypeEntry* TypeRegistry::Find(std::string_view name, std::optional<std::string_view> nameSpace) const {
  for (const TypeEntry& entry : entries_) {
    if (entry.name == name && (!nameSpace || entry.nameSpace == *nameSpace)) return &entry;
  }
  return nullptr;
}

}  // namespace hexpour
