#include "scenes/offers/OfferClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/StoredTime.h"
#include "data/cloud/PlayFabHandler.h"

namespace tindlewick::OfferClock {

DateTime Now() {
  const PlayFabHandler* cloud = PlayFabHandler::instance();
  return cloud ? cloud->GetRealTime() : DateTime::Now();
}

std::optional<int> RemainingSeconds(std::string_view key, int duration) {
  const std::optional<DateTime> start = StoredTime::Read(key);
  if (!start) return std::nullopt;
  const DateTime now = Now();
  const double elapsed = std::floor((now - *start).TotalSeconds());
  if (elapsed < 0) {
    StoredTime::Write(key, now);
    return duration;
  }
  return static_cast<int>(std::max(0.0, duration - std::min(elapsed, static_cast<double>(duration))));
}

}  // namespace tindlewick::OfferClock
