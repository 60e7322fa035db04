#pragma once

#include "engine/scene/Node.h"

namespace tindlewick {

/// A bar drawn by the horizontal scale of its node; 1 is full. Its animations go through RCTween, so they do not move.
class SimpleProgressBar : public Component {
 public:
  void SetProgress(float perc, bool animate = false, float animationTime = 0);
  void AnimToProgress(float fromPerc, float toPerc, float time, float delay);
  void SetMaxBarWidth(float width) { maxBarWidth = width; }

  float maxBarWidth = 0;

 protected:
  void OnCreate() override { maxBarWidth = GetNode()->Size().x; }
};

}  // namespace tindlewick
