#pragma once

#include <optional>
#include <string_view>

#include "helpers/DateTime.h"

/// What the gift and the pack offers have in common: a wait that began at a stored point in time.
namespace tindlewick::OfferClock {

/// The cloud save's clock when there is one, else the device's.
DateTime Now();

/// Seconds left of a wait of `duration` seconds that began at the time stored under `key`; 0 when it has passed. While
/// the clock reads earlier than the start, the whole wait is left. Reading never moves the start: were a clock set back
/// to move it, setting the clock right again would end the wait early. Empty when the key holds no readable time, which
/// the caller counts as not started.
std::optional<int> RemainingSeconds(std::string_view key, int duration);

}  // namespace tindlewick::OfferClock
