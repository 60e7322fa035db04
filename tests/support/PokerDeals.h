#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rulebook/rules/HandDetector.h"

namespace tindlewick {

/// Visits every choice of five of the items, each in the order of the list.
template <class Item, class Visit>
void ForEachFive(const std::vector<Item>& items, Visit visit) {
  const std::size_t n = items.size();
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b)
      for (std::size_t c = b + 1; c < n; ++c)
        for (std::size_t d = c + 1; d < n; ++d)
          for (std::size_t e = d + 1; e < n; ++e) visit(std::array{items[a], items[b], items[c], items[d], items[e]});
}

/// How many of all the machine's deals the detector gives to each row, and last to no row.
inline std::vector<std::int64_t> Census(const std::shared_ptr<const Paytable>& paytable) {
  HandDetector& detector = HandDetector::instance();
  detector.SetPaytable(paytable);
  const std::vector<PaytableRow>& rows = paytable->rows;
  std::vector<std::int64_t> counts(rows.size() + 1);
  ForEachFive(paytable->deck.cards, [&](const Hand& hand) {
    const CardCombination found = detector.GetHandCombination(hand);
    ++counts[found.IsNone() ? rows.size() : std::ranges::find(rows, found, &PaytableRow::cc) - rows.begin()];
  });
  return counts;
}

/// The machine's deck once this hand has been dealt from it.
inline std::vector<Card> RestOfDeck(const Paytable& paytable, const Hand& hand) {
  std::vector<Card> rest = paytable.deck.cards;
  for (const Card& card : hand) std::erase(rest, card);
  return rest;
}

}  // namespace tindlewick
