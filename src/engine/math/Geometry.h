#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tindlewick {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// In degrees.
inline constexpr float kFullTurn = 360;

inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Exactly `to` at 1, and beyond it for a larger `t`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

/// An upright rectangle; y grows upwards.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  /// The least rectangle that holds the three points.
  static Rect Around(Vec2 a, Vec2 b, Vec2 c) { return {glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c)}; }

  Vec2 Size() const { return max - min; }
  float Area() const { return Size().x * Size().y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// A rectangle with a NaN corner is empty too.
  bool IsEmpty() const {
    const bool hasArea = min.x < max.x && min.y < max.y;
    return !hasArea;
  }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  /// Lower left, upper left, upper right, lower right.
  std::array<Vec2, 4> Corners() const { return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  /// The least rectangle that holds both.
  Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// Carries points from one space into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator()(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  /// A flattened space has no inverse; every point then maps to the origin.
  Affine Inverse() const;
  bool IsFlat() const { return x.x * y.y == y.x * x.y; }
  bool IsUpright() const { return x.y == 0 && y.x == 0; }
  /// The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace tindlewick
