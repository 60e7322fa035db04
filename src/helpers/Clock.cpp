#include "helpers/Clock.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

namespace tindlewick {
namespace {

std::atomic<Clock*> replacement = nullptr;

}  // namespace

Clock::Duration Clock::Monotonic() const { return std::chrono::steady_clock::now().time_since_epoch(); }

// Read as seconds, since std::chrono::system_clock counts nanoseconds in 64 bits and wraps a clock set to the year
// 9999 round to 1816. A reading beyond what the ticks hold saturates.
Clock::WallTime Clock::Now() const {
  constexpr std::int64_t kNanosecondsPerTick = 100;
  constexpr std::int64_t kMostSeconds = std::numeric_limits<std::int64_t>::max() / TimeSpan::kTicksPerSecond - 1;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t seconds = std::clamp<std::int64_t>(now.tv_sec, -kMostSeconds, kMostSeconds);
  return WallTime(TimeSpan::Duration(seconds * TimeSpan::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick));
}

void Clock::Sleep(Duration duration) { std::this_thread::sleep_for(duration); }

Clock& Clock::Current() {
  static Clock system;
  Clock* const clock = replacement;
  return clock ? *clock : system;
}

void Clock::Replace(Clock* clock) { replacement = clock; }

}  // namespace tindlewick
