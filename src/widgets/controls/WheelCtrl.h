#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// A prize wheel that spins and slows down to a chosen angle, in degrees, or to a chosen sector.
class WheelCtrl : public Component {
 public:
  static constexpr int Clockwise = -1;
  static constexpr int Anticlockwise = 1;
  /// Degrees a second.
  static constexpr float kUsualSpeed = 360;

  /// While it spins, the call is ignored and its callback dropped.
  void SpinWheel(float stopAngle, float time, float speed, int direction, Action finishcallback = {});
  void SpinWheel(float stopAngle, float time, int direction, Action finishcallback = {}) {
    SpinWheel(stopAngle, time, kUsualSpeed, direction, std::move(finishcallback));
  }
  void SpinWheel(float stopAngle, float time, Action finishcallback = {}) {
    SpinWheel(stopAngle, time, Clockwise, std::move(finishcallback));
  }

  // To one of `allCount` sectors. Write times and angles as floats: that tells these forms from those above.

  void SpinWheel(int allCount, int targetIndex, float time, float speed, int direction, Action finishcallback = {}) {
    SpinWheel(AngleOf(allCount, targetIndex), time, speed, direction, std::move(finishcallback));
  }
  void SpinWheel(int allCount, int targetIndex, float time, int direction, Action finishcallback = {}) {
    SpinWheel(allCount, targetIndex, time, kUsualSpeed, direction, std::move(finishcallback));
  }
  void SpinWheel(int allCount, int targetIndex, float time, Action finishcallback = {}) {
    SpinWheel(allCount, targetIndex, time, Clockwise, std::move(finishcallback));
  }

  void SetWheelIndex(int allCount, int index) { _wheelContent->rotation = AngleOf(allCount, index); }
  int GetWheelIndex(int count) const;
  void Rest() { _wheelContent->rotation = 0; }
  bool IsSpining() const { return isSpining; }

 protected:
  void OnCreate() override;

 private:
  /// Throws std::invalid_argument for a wheel without sectors.
  static float AngleOf(int allCount, int index);

  /// What turns; the child "WheelContent" unless set.
  Handle<Node> _wheelContent;
  bool isSpining = false;

  TEMPLATE_FIELDS(WheelCtrl, Component, _wheelContent)
};

}  // namespace tindlewick
