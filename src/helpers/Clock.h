#pragma once

#include <chrono>

#include "helpers/TimeSpan.h"

namespace tindlewick {

/// The one source of frame time and wall time. Tests replace it, so nothing else may ask the system for the time.
class Clock {
 public:
  using Duration = std::chrono::nanoseconds;
  /// In the ticks of dates, which hold every year a clock can be set to; nanoseconds would wrap beyond 2262.
  using WallTime = std::chrono::sys_time<TimeSpan::Duration>;

  virtual ~Clock() = default;

  /// Time since some fixed moment; it never runs backwards.
  virtual Duration Monotonic() const;
  /// The calendar time, which the player may set back or far ahead.
  virtual WallTime Now() const;
  virtual void Sleep(Duration duration);

  /// The clock in use; any thread may read it.
  static Clock& Current();
  /// Puts `clock` in use, or the system's clock again for null. The caller keeps it alive meanwhile.
  static void Replace(Clock* clock);
};

}  // namespace tindlewick
