#pragma once

#include <vector>

#include "rulebook/cards/Card.h"

namespace tindlewick {

/// The cards of a machine, in a fixed order. A table shuffles its own copy.
struct Deck {
  std::vector<Card> cards;
};

/// Clubs, Diamonds, Hearts, Spades, each from Two to Ace.
Deck StandardDeck();

/// A joker, then the standard deck.
Deck JokerDeck();

/// The standard deck with every Two wild.
Deck DeucesWildDeck();

/// A joker, then the deuces-wild deck.
Deck DeucesAndJokerDeck();

}  // namespace tindlewick
