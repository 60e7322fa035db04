/*
 * Splits seconds by integer division into unpadded hours and two-digit minutes and seconds.
 */
#include "scenes/offers/Countdown.h"

#include <fmt/core.h>

namespace tindlewick {

std::string Countdown(int seconds) {
  constexpr int kSecondsPerHour = 3600;
  constexpr int kSecondsPerMinute = 60;
  const int hours = seconds / kSecondsPerHour;
  // 7,384 seconds is 2 hours, 123 - 120 = 3 minutes and 4 seconds.
  return fmt::format("{}h {:02}m {:02}s", hours, seconds / kSecondsPerMinute - hours * kSecondsPerMinute,
                     seconds % kSecondsPerMinute);
}

}  // namespace tindlewick
