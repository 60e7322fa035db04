#pragma once

#include "engine/scene/Component.h"
#include "widgets/tweens/TweenValues.h"

/// Starts linear tweens in game time, each on a TweenRunner of its own: an earlier one on the same value goes on
/// unless `contaner` stops its routine.
namespace tindlewick::SampleTweenVaule {

RoutineId ColorTween(Component* contaner, Color startColor, Color targetColor, float time,
                     Delegate<void(Color)> tweenThing, Action finishCallback = {},
                     ColorTweenMode colorModel = ColorTweenMode::All);
RoutineId FloatTween(Component* contaner, float start, float target, float time, Delegate<void(float)> tweenThing,
                     Action finishCallback = {});
RoutineId Float0To1Tween(Component* contaner, float time, Delegate<void(float)> tweenThing, Action finishCallback = {});
RoutineId IntTween(Component* contaner, int start, int target, float time, Delegate<void(int)> tweenThing,
                   Action finishCallback = {});

}  // namespace tindlewick::SampleTweenVaule
