#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>

namespace tindlewick::MathHelper {

/// From `a` at 0 to `b` at 1, and no further.
constexpr double LerpDouble(double a, double b, double n) {
  if (n <= 0) return a;
  if (n >= 1) return b;
  return b * n + (1 - n) * a;
}

/// Unlike std::clamp it accepts crossed bounds: `min` is tested first.
constexpr double ClampDouble(double v, double min, double max) {
  if (v < min) return min;
  return v > max ? max : v;
}

/// The sum, or the end of the range that it would pass.
constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

/// The product, or the end of the range that it would pass.
constexpr std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
}

/// Both ends count.
constexpr bool IsBetween(int s, int mi, int ma) { return mi <= s && s <= ma; }

/// The greatest common divisor, but 1 when either number is 0, so that it is always safe to divide by.
constexpr int GetGCD(int a, int b) {
  if (a == 0 || b == 0) return 1;
  // -1 divides everything, and the lowest int modulo -1 would trap.
  while (b != -1 && a % b != 0) {
    const int rest = a % b;
    a = b;
    b = rest;
  }
  return b;
}

/// The divisor of the first item's value and of every later value above 0; 1 for an empty list.
template <class List, std::invocable<const std::ranges::range_value_t<List>&> ValueOf>
constexpr int GetGCD(const List& src, ValueOf gv) {
  if (std::empty(src)) return 1;
  int divisor = std::invoke(gv, *std::begin(src));
  for (const auto& item : src) {
    if (const int value = std::invoke(gv, item); value > 0) divisor = GetGCD(divisor, value);
  }
  return divisor;
}

}  // namespace tindlewick::MathHelper
