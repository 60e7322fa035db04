#include "rulebook/trainers/HoldVerdict.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace tindlewick::HoldVerdict {
namespace {

/// The largest loss against the best hold that still counts as the best, and the same when exactly two wild cards
/// were dealt. The panels compare in single precision, the scenes in double.
constexpr double kLargestLoss = 0.075;
constexpr double kLargestLossWithTwoWildCards = 0.10;
/// When the mean pay of the run is below this, drawing five new cards is never wrong. Single precision on both.
constexpr float kHopelessMeanPay = 0.14f;

double LargestLoss(int wildCardsDealt) { return wildCardsDealt == 2 ? kLargestLossWithTwoWildCards : kLargestLoss; }

}  // namespace

bool IsGoodEnoughHold(const TrainerResult& result, const HoldPattern& hold, int wildCardsDealt) {
  const auto& [bestHold, bestTotal] = result.Best();
  if (hold == bestHold || (bestHold == HoldPattern{} && result.WinPerc < kHopelessMeanPay)) return true;

  const auto played = std::ranges::find(result.AllResult, hold, &TrainerResult::Entry::A);
  if (played == result.AllResult.end() || bestTotal == 0) return false;
  const float loss = static_cast<float>(bestTotal - played->B) / static_cast<float>(bestTotal);
  return loss < static_cast<float>(LargestLoss(wildCardsDealt));
}

int CreditsOf(const HoldTotals& totals, const HoldPattern& hold) {
  const auto found = std::ranges::find(totals, hold, &HoldTotal::hold);
  if (found != totals.end()) return found->total;
  Log::Debug("NOT found!");
  return 0;
}

HoldPattern AcceptedHold(const HoldTotals& totals, const HoldPattern& player, int wildCardsDealt, float winPerc) {
  const HoldPattern best = totals.back().hold;
  if (best == player) return best;
  const int bestSum = totals.back().total;
  const int playerSum = CreditsOf(totals, player);
  // A best hold that pays nothing leaves no loss to measure.
  const double ratio = bestSum == 0 ? 0 : static_cast<double>(bestSum - playerSum) / bestSum;
  Log::Debug(fmt::format("trainerCredits: {}", bestSum));
  Log::Debug(fmt::format("playerCredits: {}", playerSum));
  Log::Debug(fmt::format("-> {}", bestSum - playerSum));
  Log::Debug(fmt::format("CREDIT DIFFERENCE: {}", ratio));
  const bool forgiven = ratio <= LargestLoss(wildCardsDealt) || (player == HoldPattern{} && winPerc < kHopelessMeanPay);
  return forgiven ? player : best;
}

}  // namespace tindlewick::HoldVerdict
