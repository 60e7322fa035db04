/*
 * Keeps a deck and a waste pile for each hand under the same index. A round calls Deal, Draw and
 * GiveBack in that order, and GiveBack needs the final hands to make the decks whole.
 */
#include "scenes/game/MultiHandDecks.h"

#include <algorithm>

#include "scenes/game/SceneDeck.h"

namespace tindlewick {

MultiHandDecks::MultiHandDecks(std::span<const Card> cards, int count)
    : decks_(static_cast<std::size_t>(count), std::vector(cards.begin(), cards.end())),
      wastePiles_(static_cast<std::size_t>(count)) {}

std::vector<Hand> MultiHandDecks::Deal(int hands) {
  for (int d = 0; d < hands; ++d) SceneDeck::Shuffle(decks_[d]);
  Hand dealt;
  for (Card& card : dealt) card = SceneDeck::Draw(decks_[0]);
  for (int d = 1; d < hands; ++d) {
    // Deck 0 lost these cards by drawing them; the others lose them by value, wherever the shuffle
    // put them.
    std::erase_if(decks_[d], [&](const Card& card) { return std::ranges::find(dealt, card) != dealt.end(); });
  }
  return std::vector<Hand>(static_cast<std::size_t>(hands), dealt);
}

void MultiHandDecks::Draw(std::span<Hand> hands, const HoldPattern& held) {
  for (std::size_t d = 0; d < hands.size(); ++d) {
    for (int place = 0; place < kHandSize; ++place) {
      if (held[place]) continue;
      wastePiles_[d].push_back(hands[d][place]);
      hands[d][place] = SceneDeck::Draw(decks_[d]);
    }
  }
}

void MultiHandDecks::GiveBack(std::span<const Hand> hands) {
  for (std::size_t d = 0; d < hands.size(); ++d) {
    for (const Card& card : hands[d]) SceneDeck::GiveBack(decks_[d], card);
    for (const Card& card : wastePiles_[d]) SceneDeck::GiveBack(decks_[d], card);
    // Left filled, the pile would be given back again next round.
    wastePiles_[d].clear();
  }
}

void MultiHandDecks::PutOnTop(const Card& card, int deck, int hands) {
  for (int d = 0; d < std::ssize(decks_); ++d) {
    // With -1 and 3 hands, decks 0, 1 and 2 change.
    if (deck == d || (deck == -1 && d < hands)) SceneDeck::PutOnTop(decks_[d], card);
  }
}

}  // namespace tindlewick
