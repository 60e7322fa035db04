/*
 * Estimates a hold's worth by repeatedly completing the hand with random cards and scoring each
 * result with the shared detector.
 */
#include "poker/trainers/HoldSampler.h"

#include <algorithm>
#include <stdexcept>

#include "helpers/RandomHelper.h"
#include "poker/rules/HandDetector.h"

namespace tindlewick {

HoldSampler::HoldSampler(const Hand& hand, std::span<const Card> deck, int bet)
    : hand_(CardToNumbers(hand)), remainingCards_(CardToNumbers(deck)), bet_(bet), random_(RandomHelper::Fork()) {}

HoldSampler::Scores HoldSampler::Sample(const HoldPattern& hold) {
  HandIndexes played{};
  int held = 0;
  for (int place = 0; place < kHandSize; ++place) {
    // Held cards are packed to the front: holding places 0 and 3 fills slots 0 and 1, and three
    // draws follow.
    if (hold[place]) played[held++] = hand_[place];
  }
  const int drawn = kHandSize - held;
  if (std::ssize(remainingCards_) < drawn) throw std::length_error("the deck has too few cards for the draw");

  HandDetector& detector = HandDetector::instance();
  const auto top = remainingCards_.begin();
  Scores scores;
  for (int& score : scores) {
    // Only the cards that are drawn need shuffling.
    random_.PartialShuffle(top, top + drawn, remainingCards_.end());
    std::copy_n(top, drawn, played.begin() + held);
    score = detector.GetCoinValueForHand(played, bet_);
  }
  return scores;
}

}  // namespace tindlewick
