#include "frontend/table/TableDeck.h"

#include <algorithm>
#include <utility>

#include "helpers/RandomHelper.h"

namespace tindlewick {

void TableDeck::ShuffleDeck() {
  RandomHelper::Confuse(cards_);
  unseen_ = cards_.size();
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

std::optional<Card> TableDeck::DealNatural() {
  for (std::size_t tries = cards_.size(); tries > 0; --tries) {
    const std::optional<Card> top = GetDeckTop();
    PutUnderDeck(top);
    if (!top->IsWild()) return top;
  }
  return std::nullopt;
}

// The draw.

void TableDeck::StartDraw(const Hand& dealt, const HoldPattern& held) {
  for (int place = 0; place < kHandSize; ++place) {
    if (held[place]) {
      held_.push_back(dealt[place]);
    } else {
      PutUnderDeck(dealt[place]);
    }
  }
}

void TableDeck::StartHand() {
  const auto count = static_cast<std::size_t>(kHandSize) - held_.size();
  reserve_.clear();
  if (std::cmp_greater_equal(unseen_, count) || drawn_.empty()) return;
  // Only a hand that runs out takes random numbers here, so that no other draw depends on this rule.
  reserve_.assign(drawn_.begin(), drawn_.end());
  RandomHelper::Confuse(reserve_);
}

std::optional<Card> TableDeck::SeekDraw(int index) const {
  if (index < 0 || std::cmp_less(index, unseen_) || reserve_.empty()) return SeekDeck(index);
  const std::size_t inReserve = static_cast<std::size_t>(index) - unseen_;
  return inReserve < reserve_.size() ? std::optional(reserve_[inReserve]) : std::nullopt;
}

std::optional<Card> TableDeck::Draw() {
  if (unseen_ == 0 && !reserve_.empty()) {
    const Card copy = reserve_.front();
    reserve_.pop_front();
    return copy;
  }
  const std::optional<Card> top = GetDeckTop();
  if (top) drawn_.push_back(*top);
  return top;
}

void TableDeck::ShuffleDraw() {
  const auto count = static_cast<std::ptrdiff_t>(std::min(unseen_, cards_.size()));
  std::vector<Card> top(cards_.begin(), cards_.begin() + count);
  RandomHelper::Confuse(top);
  std::ranges::copy(top, cards_.begin());
  if (!reserve_.empty()) RandomHelper::Confuse(reserve_);
}

void TableDeck::EndDraw() {
  PutUnderDeck(held_);
  PutUnderDeck(drawn_);
  held_.clear();
  drawn_.clear();
  reserve_.clear();
}

}  // namespace tindlewick
