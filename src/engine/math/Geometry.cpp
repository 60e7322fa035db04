/*
 * Builds, inverts and measures the affine maps that carry points between spaces.
 */
#include "engine/math/Geometry.h"

#include <numbers>

namespace tindlewick {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  // Without the sine and cosine the cross terms are exactly 0, so `IsUpright` holds.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  if (IsFlat()) return {Vec2(0), Vec2(0), Vec2(0)};
  const float determinant = x.x * y.y - y.x * x.y;
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
  // The origin is still zero here, so this applies the linear part alone.
  inverse.origin = -inverse(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values give the furthest any corner reaches, whatever the signs of the axes.
  const Vec2 reach(std::abs(x.x * half.x) + std::abs(y.x * half.y), std::abs(x.y * half.x) + std::abs(y.y * half.y));
  return {center - reach, center + reach};
}

}  // namespace tindlewick
