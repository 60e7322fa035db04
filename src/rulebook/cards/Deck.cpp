/*
 * Builds one ordered standard deck and derives the others from it by changing the value of the
 * Twos or putting a joker in front.
 */
#include "rulebook/cards/Deck.h"

namespace tindlewick {
namespace {

Deck WithJoker(Deck deck) {
  // The Club suit contributes the last digit of the joker's number, 154.
  deck.cards.insert(deck.cards.begin(), {Card::Suit::Club, Card::Value::Joker});
  return deck;
}

}  // namespace

Deck StandardDeck() {
  using enum Card::Suit;
  Deck deck;
  for (const Card::Suit suit : {Club, Diamond, Heart, Spade}) {
    // Stops after Ace, before Joker, WildTwo and Nothing.
    for (int value = 0; value < kValuesPerSuit; ++value) deck.cards.push_back({suit, static_cast<Card::Value>(value)});
  }
  return deck;
}

Deck JokerDeck() { return WithJoker(StandardDeck()); }

Deck DeucesWildDeck() {
  Deck deck = StandardDeck();
  for (Card& card : deck.cards) {
    if (card.value == Card::Value::Two) card.value = Card::Value::WildTwo;
  }
  return deck;
}

Deck DeucesAndJokerDeck() { return WithJoker(DeucesWildDeck()); }

}  // namespace tindlewick
