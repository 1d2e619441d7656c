#pragma once

#include "tools/debug/inspector/built_in_enum_type.h"
#include "tools/debug/inspector/type_registry.h"

namespace hexpour {

HEXPOUR_ENUM(EnumFindBy, BuiltInEnumType, Name);

using Texts = std::vector<std::string>;

// An argument that names an enumeration: a text, or a member of the catalogue.
struct EnumName {
  EnumName(const char* name) : text(name ? name : "") {}
  EnumName(std::string name) : text(std::move(name)) {}
  EnumName(BuiltInEnumType type) : text(NameOf(type)) {}

  bool IsNone() const { return text.empty() || text == NameOf(BuiltInEnumType::NONE); }

  std::string text;
};

// An enumeration made displayable.
struct EnumList {
  explicit EnumList(const EnumName& enumTypeName);
  explicit EnumList(const TypeEntry& enumType) : TypeName(enumType.name) { Reload(&enumType); }
  // `take` members, each named by the prefix and its number.
  EnumList(const std::string& prefix, int take);

  void Reload(const TypeEntry* type);

  std::string GetName(int value) const;
  std::string GetNameString(int value) const { return GetName(value); }
  std::string GetRawName(int value) const { return GetName(value); }
  static std::string GetName(const std::string& enumTypeName, int value);
  // Two members share a value.
  bool IsNotValid() const;

  std::string TypeName;
  Texts Names;
  std::vector<int> Values;
  bool Found = false;
};

namespace SdkExtenstions {

bool HasDuplicate(const std::vector<int>& arr);

}  // namespace SdkExtenstions
}  // namespace hexpour
