/*
 * Keeps the latest totals and has HoldVerdict judge the player's hold by them. KeepReport comes
 * first; AcceptsPlayerHold then sets the hold from which OptimalHand builds its cards.
 */
#include "scenes/game/TableTrainer.h"

#include "rulebook/trainers/HoldVerdict.h"

namespace tindlewick {

void TableTrainer::KeepReport(const HoldTotals& totals) {
  combinationDictionary = totals;
  isWaitingForTrainer = false;
}

bool TableTrainer::AcceptsPlayerHold(float winPerc) {
  // Stored before the comparison, so OptimalHand has the hold that counts whichever way the answer
  // goes.
  trainerCardsHolded =
      HoldVerdict::AcceptedHold(combinationDictionary, playerCardsHolded, numberOfWildCardsInStarthand, winPerc);
  return trainerCardsHolded == playerCardsHolded;
}

int TableTrainer::GetPlayerCreditsFromTrainer() const {
  return HoldVerdict::CreditsOf(combinationDictionary, playerCardsHolded);
}

Hand TableTrainer::OptimalHand(const Hand& dealt) const {
  Hand optimal;
  for (int i = 0; i < kHandSize; ++i) {
    // Kept cards stay in their places: with 0 and 3 held, places 1, 2 and 4 become blanks.
    optimal[i] = trainerCardsHolded[i] ? dealt[i] : Card{Card::Suit::Club, Card::Value::Nothing};
  }
  return optimal;
}

}  // namespace tindlewick
