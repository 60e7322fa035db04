#pragma once

#include "engine/ui/Text.h"
#include "helpers/DateTime.h"

namespace tindlewick {

/// Counts down to 0, or up from it, in whole steps, and shows the time in the label of its node, if there is one.
/// Disabling it, or deactivating the node, ends the run.
class Timer : public Component {
 public:
  /// The values of `timeFormat`: "01:02:05", "02:05" and "05".
  static constexpr int kHoursMinutesSeconds = 1;
  static constexpr int kMinutesSeconds = 2;
  static constexpr int kSeconds = 3;

  /// Replaces the target's timer. A step of 0 is refused: it logs an error, changes nothing and gives null.
  static Timer* CreateTimer(Node* target, float allLength = 10, int timeFormat = kHoursMinutesSeconds,
                            int refreshSpace = -1, bool isOnce = true, bool isAutoStart = true, Action action = {});
  /// Empty for an unknown format.
  static std::string GetTimerText(float time, int format);

  /// Writes the stored settings out at once.
  static void SavaDateTime(std::string_view timeKey, DateTime saveTime);
  /// False, and the zero date, when nothing is stored. A text that is no date throws std::invalid_argument.
  static bool TryGetDateTime(std::string_view timeKey, DateTime& getDateTime);

  /// From the start value; nothing on an inactive node or while it runs.
  void StartTime();
  void PauseTime() { isTiming = false; }
  void ContinueTime() { isTiming = true; }
  void CloseTimer();
  void DestroyTimer();
  /// Closes the timer and, at the end of the frame, rewinds it: to a new length unless that is 0.
  void ResetTimer(bool isStartTime = false, float length = 0);

  float allLength = 10;
  /// The step in seconds: negative counts down and positive up.
  int refreshSpace = -1;
  int timeFormat = kHoursMinutesSeconds;
  /// Stops at the end instead of starting over.
  bool isOnce = false;
  /// Called at every end.
  Action action;

 protected:
  void OnUpdate() override;
  void OnDisable() override { isBegin = false; }

 private:
  Routine ResetAtEndOfFrame(bool isStartTime, float length);
  void Rewind() { Show(refreshSpace > 0 ? 0 : allLength); }
  void Show(float time);

  float currentTime = 0;
  /// Seconds of the present step.
  float gathered_ = 0;
  bool isBegin = false;
  bool isTiming = false;

  TEMPLATE_FIELDS(Timer, Component, allLength, refreshSpace, timeFormat, isOnce, StartTime, PauseTime, ContinueTime,
                  CloseTimer)
};

}  // namespace tindlewick
