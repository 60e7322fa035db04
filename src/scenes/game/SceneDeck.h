#pragma once

#include <vector>

#include "rulebook/cards/Card.h"

/// The play deck of a table: cards are drawn from the front and given back at the end.
namespace tindlewick::SceneDeck {

/// Every order equally likely.
void Shuffle(std::vector<Card>& deck);
Card Draw(std::vector<Card>& deck);
/// No card (the value Nothing) is not given back.
void GiveBack(std::vector<Card>& deck, const Card& card);
/// Moves the deck's card of that suit and value to the front; nothing when the deck has none.
void PutOnTop(std::vector<Card>& deck, const Card& card);

}  // namespace tindlewick::SceneDeck
