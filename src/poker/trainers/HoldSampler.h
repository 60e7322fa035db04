#pragma once

#include <array>
#include <span>
#include <vector>

#include "helpers/Xoshiro.h"
#include "poker/cards/Card.h"

namespace tindlewick {

/// For each place of a hand, whether its card is held.
using HoldPattern = std::array<bool, kHandSize>;

inline constexpr int kHoldPatterns = 1 << kHandSize;
inline constexpr int kSamplesPerHold = 1000;

/// The simulation behind both trainers: plays one dealt hand out many times under the detector's paytable.
/// It owns copies of the cards and a generator of its own, so it can be handed to another thread, and the table's
/// shuffles do not depend on how far it has got.
class HoldSampler {
 public:
  using Scores = std::array<int, kSamplesPerHold>;

  /// `deck` is what can still be drawn; `bet` chooses the pay column.
  HoldSampler(const Hand& hand, std::span<const Card> deck, int bet);

  /// The pay of each random draw to this hold. Throws std::length_error when the deck has too few cards for it.
  Scores Sample(const HoldPattern& hold);

 private:
  std::vector<int> hand_;
  std::vector<int> remainingCards_;
  int bet_;
  Xoshiro random_;
};

}  // namespace tindlewick
