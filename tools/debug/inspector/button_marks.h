/*
 * Describes buttons as plain data: which methods they call, what they are captioned, and the
 * values or ranges that go with them. BaseButtonAttribute holds the two lists of names for the
 * marks that call methods, and the marks derived from it add their own arguments. Two marks at the
 * end work on the field itself and so carry no method names. Methods and properties are kept as
 * text, while enumerations are turned into names and values when the mark is made.
 */
#pragma once

#include "tools/debug/inspector/field_marks.h"

// Marks that ask an inspector for buttons.
namespace hexpour {

// The methods that buttons call, and their captions: the same names unless others are given.
struct ButtonInspectorList {
  ButtonInspectorList(Texts methodNames, Texts buttonNames)
      : MethodNames(std::move(methodNames)), ButtonNames(std::move(buttonNames)) {}
  // The one list is handed on twice, so {"Reset"} becomes both the method and its caption.
  explicit ButtonInspectorList(const Texts& methodNames) : ButtonInspectorList(methodNames, methodNames) {}
  explicit ButtonInspectorList(const std::string& m) : ButtonInspectorList(Texts{m}) {}
  // Two strings are two methods, not a method and its caption. Captions of their own need the form
  // with two Texts.
  ButtonInspectorList(const std::string& m1, const std::string& m2) : ButtonInspectorList(Texts{m1, m2}) {}
  ButtonInspectorList(const std::string& m1, const std::string& m2, const std::string& m3)
      : ButtonInspectorList(Texts{m1, m2, m3}) {}

  Texts MethodNames, ButtonNames;
};

// The list is a private base, so outside code reaches the names through the two methods only.
// These hide the fields of the same names, which is why their bodies must qualify them.
class BaseButtonAttribute : public PropertyAttribute, ButtonInspectorList {
 public:
  using ButtonInspectorList::ButtonInspectorList;

  const Texts& MethodNames() const { return ButtonInspectorList::MethodNames; }
  const Texts& ButtonNames() const { return ButtonInspectorList::ButtonNames; }
};

// These differ only in what the method is handed.
#define HEXPOUR_BUTTON_MARK(Mark)                   \
  struct Mark : BaseButtonAttribute {               \
    using BaseButtonAttribute::BaseButtonAttribute; \
  }

// Being structs, the marks have BaseButtonAttribute as a public base, so code that takes a
// BaseButtonAttribute accepts each of them.
HEXPOUR_BUTTON_MARK(MyButtonAttribute);
HEXPOUR_BUTTON_MARK(MyButtonStringAttribute);
HEXPOUR_BUTTON_MARK(MyButtonObjectAttribute);
HEXPOUR_BUTTON_MARK(MyButtonVector3Attribute);
HEXPOUR_BUTTON_MARK(MyButtonToggleAttribute);
HEXPOUR_BUTTON_MARK(MyButtonFloatAttribute);
HEXPOUR_BUTTON_MARK(MyButtonFloatSliderAttribute);
HEXPOUR_BUTTON_MARK(MyButtonVector2IntAttribute);

#undef HEXPOUR_BUTTON_MARK

// The inherited constructors leave `enumList` empty. Those declared here look the enumeration up
// at once, so it has to be in the registry before the mark is made.
struct MyButtonIntAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
  // The form to use for an enumeration named by text. After a plain string, a second string would
  // be taken as another method.
  MyButtonIntAttribute(const Texts& methodNames, const EnumName& enumType)
      : BaseButtonAttribute(methodNames), enumList(enumType) {}
  MyButtonIntAttribute(const Texts& methodNames, const Texts& buttonNames, BuiltInEnumType enumType)
      : BaseButtonAttribute(methodNames, buttonNames), enumList(enumType) {}
  MyButtonIntAttribute(const std::string& m, BuiltInEnumType enumType)
      : MyButtonIntAttribute(Texts{m}, enumType) {}
  MyButtonIntAttribute(const std::string& m1, const std::string& m2, BuiltInEnumType enumType)
      : MyButtonIntAttribute(Texts{m1, m2}, enumType) {}
  MyButtonIntAttribute(const std::string& m1, const std::string& m2, const std::string& m3,
                       BuiltInEnumType enumType)
      : MyButtonIntAttribute(Texts{m1, m2, m3}, enumType) {}

  // Empty when no enumeration was given. One that the registry does not know is still present,
  // with Found false and no members.
  std::optional<EnumList> enumList;
};

// One method with a set of preset numbers and their names, either listed by hand or copied from an
// enumeration.
struct MyButtonIntParameterPresetAttribute : BaseButtonAttribute {
  MyButtonIntParameterPresetAttribute(const std::string& m, std::string prefix, std::vector<int> parameters,
                                      Texts names)
      : BaseButtonAttribute(m),
        Prefix(std::move(prefix)),
        Parameter(std::move(parameters)),
        Names(std::move(names)) {}
  MyButtonIntParameterPresetAttribute(const std::string& m, const TypeEntry& enumType)
      : MyButtonIntParameterPresetAttribute(m, "", enumType.values, enumType.names) {}
  // Looks the enumeration up once for the values and once for the names. An unknown name leaves
  // both lists empty.
  MyButtonIntParameterPresetAttribute(const std::string& m, const EnumName& enumType)
      : MyButtonIntParameterPresetAttribute(m, "", EnumList(enumType).Values, EnumList(enumType).Names) {}

  std::string Prefix;
  std::vector<int> Parameter;
  Texts Names;
};

// The last string is the property, whatever the number of strings before it. The base's
// constructors are not inherited, so two strings mean a method and a property here, not two
// methods.
struct MyButtonIntPageSelectAttribute : BaseButtonAttribute {
  MyButtonIntPageSelectAttribute(const Texts& m, const Texts& buttons, std::string prop)
      : BaseButtonAttribute(m, buttons), NameOfListOrCountProperty(std::move(prop)) {}
  // The method names serve as captions too.
  MyButtonIntPageSelectAttribute(const Texts& m, std::string prop)
      : MyButtonIntPageSelectAttribute(m, m, std::move(prop)) {}
  MyButtonIntPageSelectAttribute(const std::string& m, std::string prop)
      : MyButtonIntPageSelectAttribute(Texts{m}, std::move(prop)) {}
  MyButtonIntPageSelectAttribute(const std::string& m1, const std::string& m2, std::string prop)
      : MyButtonIntPageSelectAttribute(Texts{m1, m2}, std::move(prop)) {}

  std::string NameOfListOrCountProperty;
};

// One method for a range of numbers. The arguments run names, prefix, label, but the fields
// Prefix, Label, Names. Prefix and label are neighbouring strings, so swapping them in a call
// still compiles.
struct MyButtonRangeAttribute : BaseButtonAttribute {
  MyButtonRangeAttribute(std::vector<int> colors, int from, int to, const std::string& methodNames,
                         Texts names, std::string prefix, std::string label)
      : BaseButtonAttribute(methodNames),
        From(from),
        To(to),
        Prefix(std::move(prefix)),
        Label(std::move(label)),
        Names(std::move(names)),
        Colors(std::move(colors)) {}
  // Without colours the list is empty, not filled with a default.
  MyButtonRangeAttribute(int from, int to, const std::string& methodNames, Texts names, std::string prefix,
                         std::string label)
      : MyButtonRangeAttribute({}, from, to, methodNames, std::move(names), std::move(prefix),
                               std::move(label)) {}

  int From, To;
  std::string Prefix, Label;
  Texts Names;
  std::vector<int> Colors;
};

// Buttons that set the marked field itself.

struct MyButtonToggleSelfAttribute : PropertyAttribute {
  // The text for on comes first; both are strings, so the compiler will not notice a swap.
  MyButtonToggleSelfAttribute(std::string whenOn, std::string whenOff)
      : WhenOn(std::move(whenOn)), WhenOff(std::move(whenOff)) {}

  std::string WhenOn, WhenOff;
};

struct MyButtonToggleEnumSelfAttribute : PropertyAttribute {
  explicit MyButtonToggleEnumSelfAttribute(const TypeEntry& enumType)
      : Parameter(enumType.values), Names(enumType.names) {}

  // No constructor sets this, so it is empty unless assigned afterwards.
  std::string Prefix;
  std::vector<int> Parameter;
  Texts Names;
};

}  // namespace hexpour
