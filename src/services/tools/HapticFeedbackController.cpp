/*
 * Passes haptic triggers to the listeners of onTrigger unless the stored switch is on, and runs
 * repeated ones as separate delayed routines.
 */
#include "services/tools/HapticFeedbackController.h"

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "services/sdk/IHapticFacility.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

void HapticFeedbackController::Trigger(FeedbackType feedbackType) {
  if (Engine::I().Stored().GetInt(PlayerPrefKeys::HapticsDeactive) == 0) onTrigger(feedbackType);
}

void HapticFeedbackController::TriggerFeedbackMultipleTimes(FeedbackType type, int loopTimes,
                                                            float delayBetweenTriggers) {
  for (int i = 0; i < loopTimes; ++i) {
    // Every delay counts from now, not from the previous trigger: 3 times at 0.5 gives 0, 0.5 and
    // 1 second.
    StartRoutine(TriggerFeedbackWithDelay(type, static_cast<float>(i) * delayBetweenTriggers));
  }
}

Routine HapticFeedbackController::TriggerFeedbackWithDelay(FeedbackType type, float delay) {
  co_await Seconds(delay);
  // Checks the switch again, so turning haptics off silences triggers still waiting.
  Trigger(type);
}

bool HapticFeedbackController::IsSupported() const { return Sdks::I().haptics->IsSupported(); }

}  // namespace tindlewick
