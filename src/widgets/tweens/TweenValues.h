#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "helpers/Delegate.h"

namespace tindlewick {

/// A record that a TweenRunner can run. `TweenValue` applies the value at a share of the way, from 0 to 1.
template <class T>
concept ITweenValue = requires(const T info, float percentage) {
  info.TweenValue(percentage);
  { info.ignoreTimeScale } -> std::convertible_to<bool>;
  { info.duration } -> std::convertible_to<float>;
  { info.ValidTarget() } -> std::same_as<bool>;
  info.Finish();
};

/// Which channels move; the others stay at the start colour's.
enum class ColorTweenMode { All, RGB, Alpha };

struct ColorTween {
  void TweenValue(float percentage) const {
    const Color mixed = Lerp(startColor, targetColor, percentage);
    switch (tweenMode) {
      case ColorTweenMode::RGB: return tweenThing(mixed.WithAlpha(startColor.a));
      case ColorTweenMode::Alpha: return tweenThing(startColor.WithAlpha(mixed.a));
      default: return tweenThing(mixed);
    }
  }
  bool ValidTarget() const { return bool(tweenThing); }
  void Finish() const { finshCallback(); }
  void SetColorTweenMode(int mode) { tweenMode = static_cast<ColorTweenMode>(mode); }

  Delegate<void(Color)> tweenThing;
  Action finshCallback;
  Color startColor;
  Color targetColor;
  ColorTweenMode tweenMode = ColorTweenMode::All;
  float duration = 0;
  bool ignoreTimeScale = false;
};

template <class Number>
struct NumberTween {
  /// A whole number is rounded to the nearest, halves to the even one.
  void TweenValue(float percentage) const {
    const double value = std::lerp(startValue, targetValue, static_cast<double>(percentage));
    tweenThing(static_cast<Number>(std::integral<Number> ? std::nearbyint(value) : value));
  }
  bool ValidTarget() const { return bool(tweenThing); }
  void Finish() const { finshCallback(); }

  Delegate<void(Number)> tweenThing;
  Action finshCallback;
  Number startValue = 0;
  Number targetValue = 0;
  float duration = 0;
  bool ignoreTimeScale = false;
};

using FloatTween = NumberTween<float>;
using IntTween = NumberTween<std::int32_t>;

}  // namespace tindlewick
