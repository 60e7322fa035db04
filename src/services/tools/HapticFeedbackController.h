#pragma once

#include "framework/singletons/SigletonComponent.h"

namespace tindlewick {

/// Haptic feedback on taps and wins. This platform has none, so a trigger vibrates nothing.
class HapticFeedbackController : public SigletonComponent<HapticFeedbackController> {
 public:
  enum class FeedbackType { SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure, None };

  void Trigger(FeedbackType feedbackType);
  /// The first of them without delay.
  void TriggerFeedbackMultipleTimes(FeedbackType type, int loopTimes, float delayBetweenTriggers);
  Routine TriggerFeedbackWithDelay(FeedbackType type, float delay);
  bool IsSupported() const;

  /// Each trigger, unless the player has switched haptics off: where a platform that can vibrate listens.
  Event<FeedbackType> onTrigger;
};

}  // namespace tindlewick
