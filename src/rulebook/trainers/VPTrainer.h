#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "helpers/CTuple.h"
#include "rulebook/trainers/HoldPattern.h"

namespace tindlewick {

struct Paytable;

/// The hold trainer's answer for one deal.
struct TrainerResult {
  /// A hold (`A`), and what 1000 draws to it are expected to pay (`B`), to the nearest credit.
  using Entry = CTuple<HoldPattern, std::int64_t>;

  const Entry& Best() const { return AllResult.front(); }

  /// What `StartTrain` returned.
  int Id = 0;
  /// All 32 holds, the best first; holds of exactly equal value in counting order.
  std::vector<Entry> AllResult;
  /// The mean pay of one draw over all holds: the totals' sum over 32,000. It is not divided by the bet.
  double WinPerc = 0;
};

/// The hold trainer of the panel-based tables: finds the exact value of every hold of a deal on a worker thread, under
/// the paytable of the table that deals. Its functions are for the main thread.
namespace VPTrainer {

/// Starts a run on copies of the cards and returns its id, counted from 0. The run sends `VPGameEvent::TrainerDone`
/// with its `TrainerResult`; it is never cancelled, and one that fails sends nothing. `decks` is what can still be
/// drawn, `paytable` the table's machine, and `perHandMulti` chooses the pay column.
int StartTrain(const Hand& hands, std::span<const Card> decks, std::shared_ptr<const Paytable> paytable,
               int perHandMulti);

/// Every hold, in counting order: number p holds place k when bit k of p is set.
std::array<HoldPattern, kHoldPatterns> GetAllCombines();

}  // namespace VPTrainer
}  // namespace tindlewick
