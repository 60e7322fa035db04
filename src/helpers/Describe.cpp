#include "helpers/Describe.h"

#include <boost/core/demangle.hpp>

namespace tindlewick {

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace tindlewick
