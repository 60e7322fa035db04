#pragma once

#include <string>

namespace tindlewick {

/// The time left of a gift or an offer, as the buttons show it: "1h 02m 05s"; the hours are not padded.
std::string Countdown(int seconds);

}  // namespace tindlewick
