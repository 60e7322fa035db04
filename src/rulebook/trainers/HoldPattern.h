#pragma once

#include <array>

#include "rulebook/cards/Card.h"

namespace tindlewick {

/// For each place of a dealt hand, from the left, whether its card is held. Both trainers and both tables use it.
using HoldPattern = std::array<bool, kHandSize>;

inline constexpr int kHoldPatterns = 1 << kHandSize;

/// The draws that a trainer's total stands for: a total is what that many draws to the hold are expected to pay.
inline constexpr int kSamplesPerHold = 1000;

/// The hold whose places are the set bits of `mask`: bit k is place k.
constexpr HoldPattern HoldOfMask(int mask) {
  HoldPattern hold{};
  for (int place = 0; place < kHandSize; ++place) hold[place] = ((mask >> place) & 1) != 0;
  return hold;
}

constexpr int MaskOf(const HoldPattern& hold) {
  int mask = 0;
  for (int place = 0; place < kHandSize; ++place) mask |= hold[place] ? 1 << place : 0;
  return mask;
}

}  // namespace tindlewick
