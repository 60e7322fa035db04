#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// Turns the needles of a clock face, each optional. Positive angles are anticlockwise, so the template mirrors the
/// needles' parent with scale="-1 1".
class UIClockCtrl : public Component {
 public:
  void ShowTime(int allSecond) { ShowTime(allSecond / 3600, allSecond % 3600 / 60, allSecond % 60); }
  void ShowTime(int hour, int minute, int second) {
    Point(HourNeedle, hour, minute, kFullTurn / 12);
    Point(MinuteNeedle, minute, second, kFullTurn / 60);
    Point(SecondNeedle, second, 0, kFullTurn / 60);
  }

  Handle<Node> HourNeedle;
  Handle<Node> MinuteNeedle;
  Handle<Node> SecondNeedle;

 private:
  static void Point(Node* needle, int units, int sixtieths, float degreesPerUnit) {
    if (needle) needle->rotation = static_cast<float>(units * 60 + sixtieths) * degreesPerUnit / 60;
  }

  TEMPLATE_FIELDS(UIClockCtrl, Component, HourNeedle, MinuteNeedle, SecondNeedle)
};

}  // namespace tindlewick
