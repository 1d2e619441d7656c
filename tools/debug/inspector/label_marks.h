/*
 * Describes titles, labels and headers as plain data. Other fields are referred to by name, and
 * FieldPath joins the steps to a nested field into one dotted text. The titles that use an
 * enumeration look it up in the registry when the mark is made, and the remaining marks just store
 * what they are given.
 */
#pragma once

#include <fmt/format.h>

#include "tools/debug/inspector/field_marks.h"

// Marks for titles, labels and headers.
namespace hexpour {

// Carries no data: its presence on a field is the whole message.
struct SplitHeaderAttribute : PropertyAttribute {};
struct ExposedScriptableObjectAttribute : PropertyAttribute {};

// The name of a field, or the names that lead to a nested one.
struct FieldPath {
  // The pointer must not be null, as std::string cannot be made from one. EnumName differs here
  // and turns null into an empty text.
  FieldPath(const char* name) : text(name) {}
  FieldPath(std::string name) : text(std::move(name)) {}
  // {"reward", "type"} becomes "reward.type". An empty list gives an empty text.
  FieldPath(const Texts& names) : text(fmt::format("{}", fmt::join(names, "."))) {}

  std::string text;
};

struct ArrayElementTitleTavirSdkAttribute : PropertyAttribute {
  explicit ArrayElementTitleTavirSdkAttribute(std::string elementTitleVar)
      : varName(std::move(elementTitleVar)) {}

  std::string varName;
};

struct ArrayElementTitleByNameAttribute : PropertyAttribute {
  explicit ArrayElementTitleByNameAttribute(std::string elementTitleKeyVar)
      : KeyVarName(std::move(elementTitleKeyVar)) {}

  std::string KeyVarName;
};

// Both names may lead to nested fields. The enumeration is resolved here, and an unknown one
// leaves its list empty.
struct ArrayElementIndexTitleAttribute : PropertyAttribute {
  ArrayElementIndexTitleAttribute(const FieldPath& elementTitleKeyVar, const EnumName& enumType,
                                  const std::optional<FieldPath>& indexName)
      : KeyVarName(elementTitleKeyVar.text), EnumList(enumType) {
    if (indexName) IndexVarName = indexName->text;
  }

  std::string KeyVarName;
  // Has no value when no index field was named, which differs from an empty name.
  std::optional<std::string> IndexVarName;
  hexpour::EnumList EnumList;
};

struct ArrayElementIndexTitleAttribute2 : PropertyAttribute {
  explicit ArrayElementIndexTitleAttribute2(const EnumName& builtInEnumType) : enumList(builtInEnumType) {}

  EnumList enumList;
};

// Takes one to three names, kept in the order given, with the width last.
struct InLineAttribute : PropertyAttribute {
  InLineAttribute(std::string names, float width)
      : RelativePropertyNames{std::move(names)}, FirstElementWidth(width) {}
  InLineAttribute(std::string names1, std::string names2, float width)
      : RelativePropertyNames{std::move(names1), std::move(names2)}, FirstElementWidth(width) {}
  InLineAttribute(std::string names1, std::string names2, std::string names3, float width)
      : RelativePropertyNames{std::move(names1), std::move(names2), std::move(names3)},
        FirstElementWidth(width) {}

  // Braces in the constructors make one element of each name.
  Texts RelativePropertyNames;
  float FirstElementWidth;
};

struct LabelColorAttribute : PropertyAttribute {
  // Colour first and text last, the other way round from LabelHeaderAttribute. The components are
  // stored as given, without clamping.
  LabelColorAttribute(float r, float g, float b, std::string addNameName)
      : R(r), G(g), B(b), AddName(std::move(addNameName)) {}

  float R, G, B;
  std::string AddName;
};

struct LabelHeaderAttribute : PropertyAttribute {
  LabelHeaderAttribute(std::string txt, float r, float g, float b) : text(std::move(txt)), R(r), G(g), B(b) {}

  std::string text;
  float R, G, B;
};

// Conditions are Json, so one mark can compare with numbers, texts or flags. They and the labels
// keep the order in which they were given.
struct ConditionLabelAttribute : PropertyAttribute {
  ConditionLabelAttribute(std::string propertyToCheck, Objects conditions, Texts labels)
      : PropertyToCheck(std::move(propertyToCheck)),
        Conditions(std::move(conditions)),
        Labels(std::move(labels)) {}

  std::string PropertyToCheck;
  Objects Conditions;
  Texts Labels;
};

}  // namespace hexpour
