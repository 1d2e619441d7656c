/*
 * Describes how a field is to be shown, largely by means of enumerations, as plain data that does
 * no drawing and reads no field. VarnelPropertyAttribute gives the marks derived from it a label
 * colour. Marks that name enumerations outright resolve them into EnumLists while being
 * constructed, so a type has to be in the registry by then. Marks that depend on another field
 * keep its name as text, and some add values to compare it with and the lists to choose from.
 */
#pragma once

#include "engine/data/json.h"
#include "tools/debug/inspector/enum_list.h"

// Marks that tell an inspector how to show a field. They only keep their arguments.
namespace hexpour {

// Values of any kind, to compare a field with.
using Objects = std::vector<Json>;

struct PropertyAttribute {};

class VarnelPropertyAttribute : public PropertyAttribute {
 public:
  static constexpr int kNoColor = -1;

  int LabelColor;

 protected:
  // Protected, so that only a derived mark can be made. A mark that passes no colour gets
  // kNoColor.
  explicit VarnelPropertyAttribute(int color = kNoColor) : LabelColor(color) {}
};

struct IntStringAsEnumKeyAttribute : VarnelPropertyAttribute {
  // Declared so that the struct is no aggregate. As one, it would have its base initialised from
  // the calling code when made with empty braces, and the protected constructor cannot be reached
  // from there. The marks below do the same.
  IntStringAsEnumKeyAttribute() = default;
};
struct DisplayStringAsLabelAttribute : VarnelPropertyAttribute {
  DisplayStringAsLabelAttribute() = default;
};
struct DisplayAsDisableAttribute : VarnelPropertyAttribute {
  DisplayAsDisableAttribute() = default;
};

struct IndexParam : VarnelPropertyAttribute {
  explicit IndexParam(std::string indexPropertyName) : IndexPropertyName(std::move(indexPropertyName)) {}

  std::string IndexPropertyName;
};

struct EditEnumPointAttribute : VarnelPropertyAttribute {
  EditEnumPointAttribute(int valueIndex, std::string pointPropertyName)
      : ValueIndex(valueIndex), PointPropertyName(std::move(pointPropertyName)) {}

  int ValueIndex;
  std::string PointPropertyName;
};

// An integer as a member of an enumeration, or as flags of one.

struct IndexAsEnumAttribute : VarnelPropertyAttribute {
  IndexAsEnumAttribute(const EnumName& enumType, int color) : IndexAsEnumAttribute(enumType, false, color) {}
  // One enumeration becomes a list of one. The member has the same name as its type, so the type
  // must be written with its namespace wherever the member hides it.
  IndexAsEnumAttribute(const EnumName& enumType, bool disable, int color)
      : VarnelPropertyAttribute(color), EnumList{hexpour::EnumList(enumType)}, Disable(disable) {}
  // Takes a vector of anything that converts to EnumName, so texts and catalogue members both
  // work.
  template <std::convertible_to<EnumName> Name>
  IndexAsEnumAttribute(const std::vector<Name>& enumTypes, int color) : VarnelPropertyAttribute(color) {
    for (const EnumName name : enumTypes) {
      // A none keeps its place as an empty slot, so later positions do not move: {SoundEnum, NONE,
      // MusicEnum} gives three slots with the middle one empty. The constructor for one
      // enumeration makes no such test.
      EnumList.push_back(name.IsNone() ? std::nullopt : std::optional(hexpour::EnumList(name)));
    }
  }

  std::vector<std::optional<hexpour::EnumList>> EnumList;
  bool Disable = false;
};

struct IndexAsEnumTavirSdkAttribute : IndexAsEnumAttribute {
  using IndexAsEnumAttribute::IndexAsEnumAttribute;
};

// Looks up exactly one enumeration. The marks derived from it add no data, so the type of the mark
// is all that tells them apart.
struct OneEnumAttribute : VarnelPropertyAttribute {
  OneEnumAttribute(const EnumName& enumTypeName, int color)
      : VarnelPropertyAttribute(color), EnumList(enumTypeName) {}

  hexpour::EnumList EnumList;
};

struct IndexAsEnumFlagAttribute : OneEnumAttribute {
  using OneEnumAttribute::OneEnumAttribute;
};
struct IntRxAsEnumFlagAttribute : OneEnumAttribute {
  using OneEnumAttribute::OneEnumAttribute;
};
struct IntRxAsEnumAttribute : OneEnumAttribute {
  using OneEnumAttribute::OneEnumAttribute;
};

// The same, where another field decides the enumeration. Those that compare it keep no colour.

struct IndexAsEnumFromPropertyAttribute : VarnelPropertyAttribute {
  // Passes no colour on, so LabelColor is kNoColor.
  explicit IndexAsEnumFromPropertyAttribute(std::string propertyToCheck)
      : PropertyToCheck(std::move(propertyToCheck)) {}

  std::string PropertyToCheck;
};

struct IndexByBuiltInEnumAttribute : VarnelPropertyAttribute {
  IndexByBuiltInEnumAttribute(std::string propertyToCheck, hexpour::EnumFindBy findBy, int color)
      : VarnelPropertyAttribute(color), PropertyToCheck(std::move(propertyToCheck)), EnumFindBy(findBy) {}

  std::string PropertyToCheck;
  hexpour::EnumFindBy EnumFindBy;
};

struct IndexAsEnumConditionBaseAttribute : VarnelPropertyAttribute {
  IndexAsEnumConditionBaseAttribute() = default;
  // Each text is looked up by name. An unknown one still takes its place, as a list without
  // members, so EnumList is as long as `enumTypes`.
  IndexAsEnumConditionBaseAttribute(Objects compareValue, const Texts& enumTypes, std::string propertyToCheck,
                                    int /*color*/)
      : PropertyToCheck(std::move(propertyToCheck)),
        CompareValues(std::move(compareValue)),
        EnumList(enumTypes.begin(), enumTypes.end()) {}

  std::string PropertyToCheck;
  Objects CompareValues;
  std::vector<hexpour::EnumList> EnumList;
};

struct IndexAsEnumMultipleAttribute : IndexAsEnumConditionBaseAttribute {
  using IndexAsEnumConditionBaseAttribute::IndexAsEnumConditionBaseAttribute;
};
struct IndexAsEnumFlagConditionAttribute : IndexAsEnumConditionBaseAttribute {
  using IndexAsEnumConditionBaseAttribute::IndexAsEnumConditionBaseAttribute;
};

// Builds its lists from numbered names instead of registered enumerations. The base gets no types,
// so EnumList is empty until the body fills it.
struct IndexAsEnumMultipleNameAttribute : IndexAsEnumConditionBaseAttribute {
  IndexAsEnumMultipleNameAttribute(Objects compareValue, const Texts& prefix, const std::vector<int>& take,
                                   std::string propertyToCheck, int color)
      : IndexAsEnumConditionBaseAttribute(std::move(compareValue), {}, std::move(propertyToCheck), color) {
    // Prefixes {"Wave", "Boss"} with takes {2, 1} give one list of Wave0 and Wave1 and another of
    // Boss0. The prefixes set the count: too few takes throw std::out_of_range, and spare ones are
    // ignored.
    for (size_t i = 0; i < prefix.size(); ++i) EnumList.emplace_back(prefix[i], take.at(i));
  }
};

// Holds the same kind of data as IndexAsEnumConditionBaseAttribute but does not derive from it, so
// code that takes that base will not accept this mark. Its list is called EnumLists.
struct IndexAsEnumConditionAttribute : VarnelPropertyAttribute {
  IndexAsEnumConditionAttribute(std::string propertyToCheck, Objects compareValue, const Texts& enumType,
                                int /*color*/)
      : PropertyToCheck(std::move(propertyToCheck)),
        CompareValues(std::move(compareValue)),
        EnumLists(enumType.begin(), enumType.end()) {}

  std::string PropertyToCheck;
  Objects CompareValues;
  std::vector<EnumList> EnumLists;
};

}  // namespace hexpour
