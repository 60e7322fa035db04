#pragma once

#include <array>

#include "poker/trainers/Trainer.h"

/// How the tables judge the player's hold against the trainer's sampled totals of all 32 holds.
namespace tindlewick::TrainerVerdict {

/// A hold as the tables keep it: 1 where a card is held.
using Pattern = std::array<int, kHandSize>;

/// The sampled total of that hold; 0, logged, for a hold that the totals lack.
int CreditsOf(const HoldTotals& totals, const Pattern& hold);

/// The hold that counts as the best: the player's own when it is the best, loses at most 7.5 % against it (10 % when
/// exactly two wild cards were dealt), or holds nothing in a run that returned less than 0.14 a credit; else the best.
Pattern AcceptedHold(const HoldTotals& totals, const Pattern& player, int wildCardsDealt, float winPerc);

}  // namespace tindlewick::TrainerVerdict
