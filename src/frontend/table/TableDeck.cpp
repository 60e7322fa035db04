#include "frontend/table/TableDeck.h"

#include <algorithm>

#include "helpers/RandomHelper.h"

namespace tindlewick {

void TableDeck::ShuffleDeck() {
  RandomHelper::Confuse(cards_);
  unseen_ = cards_.size();
}

void TableDeck::ShuffleUnseen() {
  const auto count = static_cast<std::ptrdiff_t>(std::min(unseen_, cards_.size()));
  std::vector<Card> top(cards_.begin(), cards_.begin() + count);
  RandomHelper::Confuse(top);
  std::ranges::copy(top, cards_.begin());
}

void TableDeck::ShuffleDeckToTarget(std::span<const Card> cards) {
  auto place = cards_.begin();
  for (auto card = cards.begin(); card != cards.end() && place != cards_.end(); ++card, ++place) {
    if (const auto found = std::find(place, cards_.end(), *card); found != cards_.end()) std::iter_swap(place, found);
  }
}

std::optional<Card> TableDeck::GetDeckTop() {
  const std::optional<Card> top = SeekDeck(0);
  if (!top) return top;
  cards_.pop_front();
  if (unseen_ > 0) --unseen_;
  return top;
}

std::optional<Card> TableDeck::SeekDeck(int index) const {
  return index >= 0 && index < std::ssize(cards_) ? std::optional(cards_[index]) : std::nullopt;
}

void TableDeck::PutUnderDeck(std::optional<Card> card) {
  if (card) cards_.push_back(*card);
}

}  // namespace tindlewick
