#pragma once

#include <string_view>

#include "rulebook/rules/HandNames.h"

namespace tindlewick {

class PreparedHand;

/// A kind of winning hand: its names and its rule. All of them are listed in Combinations.h.
struct CardCombination {
  static constexpr std::string_view NONE = HandNames::NONE;

  bool isCombination(const PreparedHand& hand) const { return rule && rule(hand); }

  /// True for the detector's answer to a hand that pays nothing.
  bool IsNone() const { return combinationName == NONE; }

  std::string_view GetName() const { return combinationName; }
  std::string_view ToString() const { return className; }

  /// Two combinations may share a rule, so only the class name tells them apart.
  bool operator==(const CardCombination& other) const { return className == other.className; }

  /// The identity, as in "CCFullHouse".
  std::string_view className;
  /// What the player reads, as in "FULL HOUSE".
  std::string_view combinationName;
  bool (*rule)(const PreparedHand&) = nullptr;
  /// The rule asks where the cards lie, not only which cards they are.
  bool readsOrder = false;
};

}  // namespace tindlewick
