#pragma once

#include <boost/describe/enum.hpp>

namespace tindlewick {

/// The Back curves overshoot a little.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InCubic, OutCubic, OutCirc, InBack,
                        OutBack, OutBounce)

/// The share of the way done at the share `t` of the time; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace tindlewick
