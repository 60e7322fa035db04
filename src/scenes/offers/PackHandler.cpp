/*
 * Runs the pack offers from the start time stored under each pack's key: a pack is active while
 * seconds of its duration remain. Activating one counts the active packs first and, below the
 * limit, stores the current time as its start.
 */
#include "scenes/offers/PackHandler.h"

#include <algorithm>

#include "data/StoredTime.h"
#include "scenes/offers/OfferClock.h"

namespace tindlewick::PackHandler {
namespace {

constexpr int kMostRunningAtOnce = 2;

void Activate(std::string_view key) {
  // With two running this does nothing, even for one of those two. A pack that runs alone starts
  // again with its full duration.
  if (GetActivePackQuantity() < kMostRunningAtOnce) FixTimeIssue(key);
}

}  // namespace

const Pack& Find(std::string_view key) {
  const auto found = std::ranges::find(kPacks, key, &Pack::key);
  return found == std::end(kPacks) ? kPacks[0] : *found;
}

int GetRemainingSeconds(std::string_view key) {
  return OfferClock::RemainingSeconds(key, Find(key).duration).value_or(0);
}

// The fixed indices here and in the activators rely on the order of kPacks.
bool IsStarterPackActive() { return GetRemainingSeconds(kPacks[0].key) > 0; }
bool IsExpertPackActive() { return GetRemainingSeconds(kPacks[1].key) > 0; }
bool IsHighrollerPackActive() { return GetRemainingSeconds(kPacks[2].key) > 0; }

int GetActivePackQuantity() {
  return static_cast<int>(
      std::ranges::count_if(kPacks, [](const Pack& pack) { return GetRemainingSeconds(pack.key) > 0; }));
}

void ActivateStarterPack() { Activate(kPacks[0].key); }
void ActivateExpertPack() { Activate(kPacks[1].key); }
void ActivateHighrollerPack() { Activate(kPacks[2].key); }

void FixTimeIssue(std::string_view key) { StoredTime::Write(key, OfferClock::Now()); }

}  // namespace tindlewick::PackHandler
