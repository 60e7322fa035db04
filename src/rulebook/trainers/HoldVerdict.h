#pragma once

#include "rulebook/trainers/Trainer.h"
#include "rulebook/trainers/VPTrainer.h"

/// How the tables judge the player's hold against the trainer's best. The two front ends keep the same rule with
/// different edges, side by side here:
/// - a loss of exactly 7.5 % (10 % with two wild cards dealt) fails on the panels (`<`) and passes on the scenes (`≤`);
/// - the panels forgive any hold when the best hold is to draw five new cards, the scenes forgive drawing five new
///   cards whatever the best hold, each when the run's mean pay is below 0.14;
/// - that mean is per hand at the bet's pay column on the panels (about five times as much at five credits), and per
///   credit bet on the scenes.
namespace tindlewick::HoldVerdict {

/// The panels' verdict (`IsBestHold`): whether the player's hold counts as the best.
bool IsGoodEnoughHold(const TrainerResult& result, const HoldPattern& hold, int wildCardsDealt);

/// The scenes' total of that hold; 0, logged, for a hold that the totals lack.
int CreditsOf(const HoldTotals& totals, const HoldPattern& hold);

/// The scenes' verdict: the hold that counts as the best, which is the player's own when it passes, else the best.
HoldPattern AcceptedHold(const HoldTotals& totals, const HoldPattern& player, int wildCardsDealt, float winPerc);

}  // namespace tindlewick::HoldVerdict
