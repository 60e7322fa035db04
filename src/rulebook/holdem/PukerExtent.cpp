/*
 * Takes cards out of a list and counts them by rank alone, so suits play no part here.
 */
#include "rulebook/holdem/PukerExtent.h"

#include <algorithm>

namespace tindlewick::ClientServerCodes::PukerExtent {

Pukers RemoveAtPuker(Pukers cards, const Pukers& removes) {
  for (const Puker remove : removes) {
    // A rank listed twice takes out two cards: from 21, 22, 23 the removes 24, 24 leave only 23. A
    // rank that the list lacks is skipped.
    const auto found = std::ranges::find(cards, GetPukerIndex(remove), GetPukerIndex);
    if (found != cards.end()) cards.erase(found);
  }
  return cards;
}

void RemoveAtPuker(Pukers& cards, Puker card) {
  std::erase_if(cards, [card](Puker other) { return IsPukerEquel(card, other); });
}

std::vector<int> ToPukerIndex(const Pukers& cards) {
  std::vector<int> ranks(cards.size());
  std::ranges::transform(cards, ranks.begin(), GetPukerIndex);
  return ranks;
}

int PokerSameCount(const Pukers& cards, Puker card) {
  return static_cast<int>(std::ranges::count(cards, GetPukerIndex(card), GetPukerIndex));
}

}  // namespace tindlewick::ClientServerCodes::PukerExtent
