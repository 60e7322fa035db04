/*
 * Reduces a demangled type name to the part after its last "::", so `tindlewick::Button` gives
 * `Button` and an unscoped name stays whole.
 */
#include "engine/templates/Register.h"

#include <boost/core/demangle.hpp>

namespace tindlewick::registration {

std::string PlainName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  const std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace tindlewick::registration
