#pragma once

#include <boost/describe/enum.hpp>

#include "engine/math/Geometry.h"

namespace tindlewick {

BOOST_DEFINE_ENUM_CLASS(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The point of a rectangle that an alignment names, as fractions from the lower left.
inline Vec2 PointOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace tindlewick
