/*
 * Counts a label from one 64-bit number to another by running a 0 to 1 tween on it. Each share of
 * the way becomes a whole number, written by the caller's format or std::to_string.
 */
#include "widgets/text/UICommonFunction.h"

#include "helpers/MathHelper.h"
#include "widgets/tweens/SampleTweenVaule.h"

namespace tindlewick::UICommonFunction {
namespace {

/// The ends are given as they are, since a double cannot hold every balance.
std::int64_t Between(std::int64_t start, std::int64_t end, float t) {
  if (t <= 0) return start;
  if (t >= 1) return end;
  const auto [low, high] = std::minmax(start, end);
  const double value = MathHelper::LerpDouble(static_cast<double>(start), static_cast<double>(end), t);
  // INT64_MAX becomes 2^63 as a double, too large to cast back, so such a value takes the exact
  // high end. The cast drops the fraction: 0 to 10 at 0.55 shows 5.
  return value >= static_cast<double>(high) ? high : std::max(low, static_cast<std::int64_t>(value));
}

}  // namespace

RoutineId LerpNumberText(Text* label, std::int64_t start, std::int64_t end, float time,
                         Delegate<std::string(std::int64_t)> format, Action callback) {
  if (!label) return RoutineId::None;
  const auto show = [=](float t) {
    const std::int64_t value = Between(start, end, t);
    label->text = format ? format(value) : std::to_string(value);
  };
  return SampleTweenVaule::Float0To1Tween(label, time, {label, show}, std::move(callback));
}

}  // namespace tindlewick::UICommonFunction
