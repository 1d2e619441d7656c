/*
 * Names a catalogue member by its position in the catalogue's text, which is split only once.
 */
#include "tools/debug/inspector/built_in_enum_type.h"

#include "engine/data/enumeration.h"

namespace hexpour {

std::string_view NameOf(BuiltInEnumType type) {
  static const auto names = SplitNames(kBuiltInEnumTypeList);
  // GameActionEvent is -1, which gives index 2. A value below the first member wraps round to a
  // huge index, so the one comparison refuses both ends.
  const size_t index = static_cast<size_t>(type) - static_cast<size_t>(BuiltInEnumType::Quantity);
  return index < names.size() ? names[index] : std::string_view();
}

}  // namespace hexpour
