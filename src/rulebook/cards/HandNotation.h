#pragma once

#include <stdexcept>
#include <string_view>

#include "rulebook/cards/Card.h"

namespace tindlewick {

/// Reads a hand written as "TS JS XC WH AS": a value (2 to 9, T, J, Q, K, A, X for the joker, W for a wild Two) and a
/// suit for each card. Any other text throws std::invalid_argument, or fails to compile in a constant.
constexpr Hand ParseHand(std::string_view text) {
  constexpr std::string_view kValues = "23456789TJQKAXW";
  constexpr std::string_view kSuits = "SHDC";
  constexpr std::size_t kCardWidth = 3;
  if (text.size() != kHandSize * kCardWidth - 1) throw std::invalid_argument("a hand has five cards");

  Hand hand;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const std::size_t value = kValues.find(text[i * kCardWidth]);
    const std::size_t suit = kSuits.find(text[i * kCardWidth + 1]);
    if (value == kValues.npos || suit == kSuits.npos) throw std::invalid_argument("unknown card in a hand");
    hand[i] = {static_cast<Card::Suit>(suit * kValuesPerSuit), static_cast<Card::Value>(value)};
  }
  return hand;
}

}  // namespace tindlewick
