/*
 * Turns an enumeration into parallel lists of names and values, and finds names by value. The
 * lists are copied from the type registry or numbered from a prefix, and both GetName forms search
 * them through LabelIn, each with its own text for a miss.
 */
#include "tools/debug/inspector/enum_list.h"

#include <algorithm>
#include <set>

namespace hexpour {
namespace {

std::optional<std::string> LabelIn(const EnumList& list, int value) {
  // When members share a value, the first one names it.
  const auto member = std::ranges::find(list.Values, value);
  if (member == list.Values.end()) return std::nullopt;
  return list.Names.at(member - list.Values.begin());
}

}  // namespace

EnumList::EnumList(const EnumName& enumTypeName) : TypeName(enumTypeName.text) {
  Reload(TypeRegistry::Current().Find(TypeName));
}

EnumList::EnumList(const std::string& prefix, int take) : Found(true) {
  // "Wave" with 3 gives Wave0, Wave1 and Wave2, valued 0 to 2. A count of zero or less gives none.
  for (int value = 0; value < take; ++value) {
    Names.push_back(prefix + std::to_string(value));
    Values.push_back(value);
  }
}

void EnumList::Reload(const TypeEntry* type) {
  // An unknown type changes nothing, so a fresh list stays empty with Found false.
  if (!type) return;
  Found = type->isEnum;
  Names = type->names;
  Values = type->values;
}

std::string EnumList::GetName(int value) const {
  // With an unknown type Foo the answer is "ErrNotFound_Foo", which tells a missing type from a
  // missing member.
  return LabelIn(*this, value).value_or(Found ? "ErrNotFound" : "ErrNotFound_" + TypeName);
}

std::string EnumList::GetName(const std::string& enumTypeName, int value) {
  return LabelIn(EnumList(enumTypeName), value).value_or("not found");
}

bool EnumList::IsNotValid() const { return SdkExtenstions::HasDuplicate(Values); }

bool SdkExtenstions::HasDuplicate(const std::vector<int>& arr) {
  // A set drops repeats: {1, 2, 2} shrinks to two elements, fewer than three.
  return std::set(arr.begin(), arr.end()).size() < arr.size();
}

}  // namespace hexpour
