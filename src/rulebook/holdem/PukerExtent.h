#pragma once

#include <cstdint>
#include <vector>

#include "helpers/RandomHelper.h"

/// An evaluator for hold'em, apart from the video poker rules.
namespace tindlewick::ClientServerCodes {

/// A card in one byte: rank * 10 + suit (1 to 4), as in a `Card`'s number. Lists sort by rank, then by suit.
using Puker = std::uint8_t;
using Pukers = std::vector<Puker>;

/// An Ace is dealt with rank 1; evaluation recodes it to 14 where it has to sort above the King.
inline constexpr int kLowAce = 1;
inline constexpr int kHighAce = 14;
inline constexpr int kSuits = 4;

constexpr Puker MakePuker(int rank, int suit) { return static_cast<Puker>(rank * 10 + suit); }

/// Operations on one card or one list.
namespace PukerExtent {

/// The rank.
constexpr int GetPukerIndex(Puker card) { return card / 10; }

/// The suit.
constexpr int GetPukerType(Puker card) { return card % 10; }

/// The ranks are equal, or one of the cards is the given wild card.
constexpr bool IsPukerEquel(Puker a, Puker b, Puker wild = 0) {
  return (wild != 0 && (a == wild || b == wild)) || GetPukerIndex(a) == GetPukerIndex(b);
}

constexpr bool IsPukerFlush(Puker a, Puker b) { return GetPukerType(a) == GetPukerType(b); }

/// A copy without, for each of `removes`, the first card of its rank.
[[nodiscard]] Pukers RemoveAtPuker(Pukers cards, const Pukers& removes);

/// Removes every card of this card's rank.
void RemoveAtPuker(Pukers& cards, Puker card);

/// The ranks of the cards.
std::vector<int> ToPukerIndex(const Pukers& cards);

/// How many of the cards have this card's rank.
int PokerSameCount(const Pukers& cards, Puker card);

template <class List>
void Shuffle(List& list) {
  RandomHelper::Confuse(list);
}

}  // namespace PukerExtent
}  // namespace tindlewick::ClientServerCodes
