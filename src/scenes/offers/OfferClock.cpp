/*
 * Measures a wait with the same Now() that CoinGift and PackHandler use to store its start.
 */
#include "scenes/offers/OfferClock.h"

#include <algorithm>
#include <cmath>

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
  const double elapsed = std::floor((Now() - *start).TotalSeconds());
  // For a wait of 14,400, an elapsed 15,000 gives -600, raised to 0; an elapsed -50 gives 14,450,
  // lowered to 14,400.
  return static_cast<int>(std::clamp(duration - elapsed, 0.0, static_cast<double>(duration)));
}

}  // namespace tindlewick::OfferClock
