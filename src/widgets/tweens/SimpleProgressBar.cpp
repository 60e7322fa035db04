/*
 * Sets the bar's share as the horizontal scale of its node, at once or by way of RCTween.
 */
#include "widgets/tweens/SimpleProgressBar.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "widgets/tweens/RCTween.h"

namespace tindlewick {

void SimpleProgressBar::SetProgress(float perc, bool animate, float animationTime) {
  if (animate) {
    RCTween::ScaleTo(GetNode(), RCTweenObject(perc, 1, 1, animationTime, 0, RCTween::EaseType_easeOutQuad));
  } else {
    GetNode()->scale = {perc, 1};
  }
}

void SimpleProgressBar::AnimToProgress(float fromPerc, float toPerc, float time, float delay) {
  Log::Debug(fmt::format("fromPerc: {}", fromPerc));
  Log::Debug(fmt::format("toPerc: {}", toPerc));
  // Takes effect at once, as animate is false by default. The ScaleTo below changes nothing, so
  // the bar stays at fromPerc.
  SetProgress(fromPerc);
  RCTween::ScaleTo(GetNode(), RCTweenObject(toPerc, 1, 1, time, delay, RCTween::EaseType_easeInOutQuad));
}

}  // namespace tindlewick
