/*
 * Packs its arguments into a tween record and hands it to a TweenRunner made for that one call.
 * The runner is gone when the call returns, while the routine goes on with its own copy of the
 * record, so a caller that may want to stop it early must keep the returned id.
 */
#include "widgets/tweens/SampleTweenVaule.h"

#include "widgets/tweens/TweenRunner.h"

namespace tindlewick::SampleTweenVaule {

RoutineId ColorTween(Component* contaner, Color startColor, Color targetColor, float time,
                     Delegate<void(Color)> tweenThing, Action finishCallback, ColorTweenMode colorModel) {
  // Qualified, because the plain name means the function here. The braces fill the record's fields
  // in their declared order, so a reordering there must be followed here; ignoreTimeScale stays
  // false.
  return TweenRunner<tindlewick::ColorTween>().StartTween(
      contaner, {std::move(tweenThing), std::move(finishCallback), startColor, targetColor, colorModel, time});
}

RoutineId FloatTween(Component* contaner, float start, float target, float time, Delegate<void(float)> tweenThing,
                     Action finishCallback) {
  return TweenRunner<tindlewick::FloatTween>().StartTween(
      contaner, {std::move(tweenThing), std::move(finishCallback), start, target, time});
}

RoutineId Float0To1Tween(Component* contaner, float time, Delegate<void(float)> tweenThing, Action finishCallback) {
  return FloatTween(contaner, 0, 1, time, std::move(tweenThing), std::move(finishCallback));
}

RoutineId IntTween(Component* contaner, int start, int target, float time, Delegate<void(int)> tweenThing,
                   Action finishCallback) {
  return TweenRunner<tindlewick::IntTween>().StartTween(
      contaner, {std::move(tweenThing), std::move(finishCallback), start, target, time});
}

}  // namespace tindlewick::SampleTweenVaule
