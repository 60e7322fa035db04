/*
 * Demangles runtime type names for reading, and on request keeps just what follows the last "::".
 */
#include "helpers/Describe.h"

#include <boost/core/demangle.hpp>

namespace tindlewick {

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

std::string PlainTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  const std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace tindlewick
