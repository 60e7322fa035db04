#include "scenes/game/SceneDeck.h"

#include <algorithm>
#include <stdexcept>

#include "rulebook/trainers/Trainer.h"

namespace tindlewick::SceneDeck {

void Shuffle(std::vector<Card>& deck) { Trainer::ShuffleDeck(deck); }

Card Draw(std::vector<Card>& deck) {
  // Ten cards at most leave a deck in a round, and all come back at its end.
  if (deck.empty()) throw std::logic_error("the play deck has run out");
  const Card first = deck.front();
  deck.erase(deck.begin());
  return first;
}

void GiveBack(std::vector<Card>& deck, const Card& card) {
  if (card.value != Card::Value::Nothing) deck.push_back(card);
}

void PutOnTop(std::vector<Card>& deck, const Card& card) {
  const auto found = std::ranges::find(deck, card);
  if (found != deck.end()) std::rotate(deck.begin(), found, found + 1);
}

}  // namespace tindlewick::SceneDeck
