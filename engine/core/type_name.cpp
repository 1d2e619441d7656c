/*
 * Finds a class's bare name and its ancestry from runtime type information, using the type records
 * of the Itanium C++ ABI.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace hexpour {

std::string TypeName(const std::type_info& type) {
  // The demangled text comes from malloc, so it is released with std::free. If demangling fails,
  // the mangled name is used.
  const std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = plain ? plain.get() : type.name();
  // Searching backwards from the first '<' keeps a template argument's namespace out of it:
  // a::B<c::D> gives B<c::D>. Without a '<' the search starts at the end.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

bool IsKindOf(const std::type_info& type, const std::type_info& base) {
  if (type == base) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return IsKindOf(*single->__base_type, base);
  }
  // This record describes several, virtual or non-public bases. A class without bases has neither
  // kind of record, which ends the recursion.
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  if (!several) return false;
  const abi::__base_class_type_info* parents = several->__base_info;
  return std::any_of(parents, parents + several->__base_count,
                     [&base](const auto& parent) { return IsKindOf(*parent.__base_type, base); });
}

}  // namespace hexpour
