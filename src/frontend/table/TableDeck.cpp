#include "frontend/table/TableDeck.h"

#include <algorithm>

#include "helpers/RandomHelper.h"

namespace tindlewick {

void TableDeck::ShuffleDeck() { RandomHelper::Confuse(cards_); }

void TableDeck::ShuffleDeckToTarget(std::span<const Card> cards) {
  auto place = cards_.begin();
  for (auto card = cards.begin(); card != cards.end() && place != cards_.end(); ++card, ++place) {
    if (const auto found = std::find(place, cards_.end(), *card); found != cards_.end()) std::iter_swap(place, found);
  }
}

std::optional<Card> TableDeck::GetDeckTop() {
  const std::optional<Card> top = SeekDeck(0);
  if (top) cards_.pop_front();
  return top;
}

std::optional<Card> TableDeck::SeekDeck(int index) const {
  return index >= 0 && index < std::ssize(cards_) ? std::optional(cards_[index]) : std::nullopt;
}

void TableDeck::PutUnderDeck(std::optional<Card> card) {
  if (card) cards_.push_back(*card);
}

}  // namespace tindlewick
