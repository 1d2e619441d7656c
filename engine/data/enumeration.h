#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Declares an enumeration numbered from 0, whose members know their names.
#define HEXPOUR_ENUM(Type, ...)                                                         \
  enum class Type { __VA_ARGS__ };                                                      \
  [[maybe_unused]] constexpr std::string_view MemberList(Type) { return #__VA_ARGS__; } \
  static_assert(true)

namespace hexpour {

// Splits "A, B, C" as a macro's arguments are spelled.
std::vector<std::string_view> SplitNames(std::string_view list);

template <class E>
concept NamedEnum = requires(E value) {
  MemberList(value);
};

template <NamedEnum E>
std::span<const std::string_view> EnumNames() {
  static const auto names = SplitNames(MemberList(E{}));
  return names;
}

template <NamedEnum E>
int EnumCount() {
  return static_cast<int>(EnumNames<E>().size());
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
  const auto index = static_cast<size_t>(value);
  return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view();
}

template <NamedEnum E>
std::optional<E> EnumNamed(std::string_view name) {
  for (int i = 0; i < EnumCount<E>(); ++i) {
    if (EnumNames<E>()[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace hexpour
