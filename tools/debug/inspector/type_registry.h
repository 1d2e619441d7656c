#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_name.h"
#include "engine/data/enumeration.h"
#include "engine/run.h"

namespace hexpour {

inline constexpr char kGameNamespace[] = "hexpour";

// What can be known of a type from its name.
struct TypeEntry {
  std::string name;
  std::string nameSpace = kGameNamespace;
  bool isEnum = false;
  // An enumeration's members, in order.
  std::vector<std::string> names;
  std::vector<int> values;
  std::map<std::string, Action> staticOperations;
};

// For an enumeration that has a NameOf. Numbers that name no member are passed over.
template <class E>
TypeEntry EnumEntry(E first, E last) {
  TypeEntry entry{.name = TypeName(typeid(E)), .isEnum = true};
  for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
    const std::string_view name = NameOf(static_cast<E>(value));
    if (name.empty()) continue;
    entry.names.emplace_back(name);
    entry.values.push_back(value);
  }
  return entry;
}

template <NamedEnum E>
TypeEntry EnumEntry() {
  return EnumEntry(E{}, static_cast<E>(EnumCount<E>() - 1));
}

// The types that may be asked for by name. It begins with the kit's own.
class TypeRegistry {
 public:
  static TypeRegistry& Current() { return PerRun<TypeRegistry>(); }

  TypeRegistry();

  void Add(TypeEntry entry) { entries_.push_back(std::move(entry)); }
  // The first of that name, or none. Without a namespace, any will do.
  const TypeEntry* Find(std::string_view name, std::optional<std::string_view> nameSpace = {}) const;

 private:
  std::deque<TypeEntry> entries_;
};

}  // namespace hexpour
