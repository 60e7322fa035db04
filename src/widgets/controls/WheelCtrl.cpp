/*
 * Turns the wheel with one eased tween to an angle that lies whole turns beyond the stop angle.
 * The sector is later read back from the rotation alone.
 */
#include "widgets/controls/WheelCtrl.h"

#include "engine/animation/Tween.h"

namespace tindlewick {
namespace {

/// A wheel stops on the very edge of its sector, and rounding must not put it in the one before.
constexpr float kEdgeTolerance = 0.01f;

// The floor also brings negative angles into range: -90 gives -90 + 360 = 270.
float WithinOneTurn(float degrees) { return degrees - std::floor(degrees / kFullTurn) * kFullTurn; }

}  // namespace

void WheelCtrl::SpinWheel(float stopAngle, float time, float speed, int direction, Action finishcallback) {
  if (isSpining) return;
  _wheelContent->rotation = WithinOneTurn(_wheelContent->rotation);
  isSpining = true;
  // At least one turn for a positive time and speed: 2 seconds at 360 give 2 + 1 = 3 turns, so
  // clockwise to 90 the target is -1080 + 90 = -990.
  const float turns = std::nearbyint(time * speed / kFullTurn) + 1;
  const auto finish = [this, callback = std::move(finishcallback)] {
    // Cleared before the callback, which may then start the next spin.
    isSpining = false;
    callback();
  };
  Tweens::Rotate(_wheelContent, turns * kFullTurn * static_cast<float>(direction) + stopAngle, time)
      .SetEase(Ease::OutQuad)
      .OnComplete({this, finish});
}

int WheelCtrl::GetWheelIndex(int count) const {
  return static_cast<int>(WithinOneTurn(_wheelContent->rotation + kEdgeTolerance) / AngleOf(count, 1)) % count;
}

void WheelCtrl::OnCreate() {
  if (!_wheelContent) _wheelContent = GetNode()->Require("WheelContent");
}

float WheelCtrl::AngleOf(int allCount, int index) {
  if (allCount <= 0) throw std::invalid_argument("a wheel needs at least one sector");
  return kFullTurn / static_cast<float>(allCount) * static_cast<float>(index);
}

}  // namespace tindlewick
