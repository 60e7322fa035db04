#pragma once

#include <boost/describe/enum.hpp>

namespace tindlewick {

/// Whether a table plays one hand or several.
enum class VPGameModel { Single = 0, Multi = 1 };
BOOST_DESCRIBE_ENUM(VPGameModel, Single, Multi)

}  // namespace tindlewick
