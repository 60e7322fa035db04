/*
 * Judges the player's hold by its loss relative to the best one: the trainer's holds become 0/1
 * patterns, CreditsOf finds the player's total, and AcceptedHold compares the two. The totals must
 * not be empty and must have the best hold last.
 */
#include "scenes/game/TrainerVerdict.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"

namespace tindlewick::TrainerVerdict {
namespace {

constexpr double kForgiven = 0.075;
constexpr double kForgivenWithTwoWilds = 0.10;
constexpr float kPoorRun = 0.14f;

Pattern PatternOf(const HoldPattern& hold) {
  Pattern pattern{};
  for (int i = 0; i < kHandSize; ++i) pattern[i] = hold[i] ? 1 : 0;
  return pattern;
}

}  // namespace

int CreditsOf(const HoldTotals& totals, const Pattern& hold) {
  for (const HoldTotal& entry : totals) {
    if (PatternOf(entry.hold) == hold) return entry.total;
  }
  Log::Info("NOT found!");
  // AcceptedHold takes this 0 as a full loss: against a best total of 400 the ratio is 1.
  return 0;
}

Pattern AcceptedHold(const HoldTotals& totals, const Pattern& player, int wildCardsDealt, float winPerc) {
  const Pattern best = PatternOf(totals.back().hold);
  if (best == player) return best;
  const int bestSum = totals.back().total;
  const int playerSum = CreditsOf(totals, player);
  // A best hold that pays nothing leaves no loss to measure.
  const double ratio = bestSum == 0 ? 0 : static_cast<double>(bestSum - playerSum) / bestSum;
  Log::Info(fmt::format("trainerCredits: {}", bestSum));
  Log::Info(fmt::format("playerCredits: {}", playerSum));
  Log::Info(fmt::format("-> {}", bestSum - playerSum));
  Log::Info(fmt::format("CREDIT DIFFERENCE: {}", ratio));
  const bool heldNothing = player == Pattern{};
  // Against a best total of 1000, 930 loses 0.07 and is forgiven; 910 loses 0.09 and needs the two
  // wild cards; 890 loses 0.11 and would pass only as an empty hold in a poor run. A best total of
  // 0 gives ratio 0, which accepts any hold.
  const bool forgiven = ratio <= kForgiven || (ratio <= kForgivenWithTwoWilds && wildCardsDealt == 2) ||
                        (heldNothing && winPerc < kPoorRun);
  return forgiven ? player : best;
}

}  // namespace tindlewick::TrainerVerdict
