#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/Util.h"
#include "widgets/tweens/TweenValues.h"

namespace tindlewick {

/// Runs one linear tween at a time as a routine of a host component, so that it ends silently when the host is
/// deactivated. The tween does not need the runner to stay.
template <ITweenValue T>
class TweenRunner {
 public:
  /// Stops this runner's last tween and applies the start value at once. On an inactive host the value jumps to the
  /// target instead, and the finish callback is not called.
  RoutineId StartTween(Component* host, T info) {
    if (!host) {
      Util::LogWarning("Coroutine container is null");
      return RoutineId::None;
    }
    if (routine_ != RoutineId::None) host->StopRoutine(std::exchange(routine_, RoutineId::None));
    if (!host->GetNode()->IsActiveInHierarchy()) {
      info.TweenValue(1);
      return RoutineId::None;
    }
    return routine_ = host->StartRoutine(Run(std::move(info)));
  }

 private:
  static Routine Run(T info) {
    if (!info.ValidTarget()) co_return;
    for (float elapsed = 0; elapsed < info.duration;) {
      info.TweenValue(elapsed / info.duration);
      elapsed += info.ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
      co_await NextFrame();
    }
    info.TweenValue(1);
    info.Finish();
  }

  RoutineId routine_ = RoutineId::None;
};

}  // namespace tindlewick
