#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

BOOST_DEFINE_ENUM_CLASS(GustureDir, Hori, Vert)

/// Detects swipes that start on anything that takes taps on or below a node with a GustureCapture, this one or
/// another. It watches the finger instead of handling events, so controls below it go on working.
class GustureCapture : public Component {
 public:
  GustureDir dir = GustureDir::Hori;
  /// Tells the swipe's length along the axis in pixels; positive is right or up.
  Event<float> onGustureEnd;
  /// A swipe is longer than this share of the screen.
  float missRate = 0.05f;
  /// Seconds after a swipe in which the finger is not watched.
  float oprationRate = 0.3f;

 protected:
  void OnUpdate() override;

 private:
  Vec2 _preeDowPos{0};
  bool _isWaitPreeUp = false;
  double _lastOpationTime = 0;

  TEMPLATE_FIELDS(GustureCapture, Component, dir, missRate, oprationRate)
};

}  // namespace tindlewick
