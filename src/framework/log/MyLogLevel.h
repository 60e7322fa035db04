#pragma once

#include <boost/describe/enum.hpp>

namespace tindlewick {

/// From the least to the most severe. The names are written into the log file.
BOOST_DEFINE_ENUM_CLASS(MyLogLevel, Log, Warning, Exception, Assert, Error)

}  // namespace tindlewick
