#include "helpers/Clock.h"

#include <atomic>
#include <thread>

namespace tindlewick {
namespace {

std::atomic<Clock*> replacement = nullptr;

}  // namespace

Clock::Duration Clock::Monotonic() const { return std::chrono::steady_clock::now().time_since_epoch(); }

Clock::WallTime Clock::Now() const { return std::chrono::system_clock::now(); }

void Clock::Sleep(Duration duration) { std::this_thread::sleep_for(duration); }

Clock& Clock::Current() {
  static Clock system;
  Clock* const clock = replacement;
  return clock ? *clock : system;
}

void Clock::Replace(Clock* clock) { replacement = clock; }

}  // namespace tindlewick
