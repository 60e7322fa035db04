/*
 * Picks at most one pack key for a play count, testing the high roller's first, then the
 * starter's, then the expert's. It keeps no state: the caller supplies the seen flags.
 */
#include "scenes/game/TablePacks.h"

#include "data/PlayerPrefKeys.h"

namespace tindlewick::TablePacks {
namespace {

constexpr int kHighrollerEvery = 10000;
constexpr int kStarterFrom = 200;
constexpr int kExpertFrom = 2000;

}  // namespace

std::string_view Offered(int plays, Edges edges, Seen seen) {
  // Looks at no seen flag, so play 20000 makes the offer again.
  if (plays % kHighrollerEvery == 0) return PlayerPrefKeys::highrollerPackStartDate;
  const bool exact = edges == Edges::ExactCounts;
  // With ranges, play 1999 is still the starter's and 2000 already the expert's, so the two never
  // overlap.
  const bool starter = exact ? plays == kStarterFrom : plays >= kStarterFrom && plays < kExpertFrom;
  if (starter && !seen.starter) return PlayerPrefKeys::starterPackStartDate;
  const bool expert = exact ? plays == kExpertFrom : plays >= kExpertFrom;
  if (expert && !seen.expert) return PlayerPrefKeys::expertPackStartDate;
  return {};
}

}  // namespace tindlewick::TablePacks
