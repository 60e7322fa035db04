#include "rulebook/trainers/HoldOdds.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <stdexcept>

namespace tindlewick {
namespace {

/// The orders in which k drawn cards can land in k open places.
constexpr std::array<std::int64_t, kHandSize + 1> kOrders{1, 1, 2, 6, 24, 120};

/// Draws of k cards from n, in the order they are dealt.
std::int64_t OrderedDraws(int n, int k) {
  std::int64_t draws = 1;
  for (int i = 0; i < k; ++i) draws *= n - i;
  return draws;
}

using Wide = __int128;

int Held(int mask) { return std::popcount(static_cast<unsigned>(mask)); }
bool IsHeld(int mask, int place) { return ((mask >> place) & 1) != 0; }

template <class Range, class Value, class Projection = std::identity>
bool Contains(const Range& range, const Value& value, Projection projection = {}) {
  return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

}  // namespace

std::int64_t HoldValue::TotalOf(int count) const {
  const Wide twice = Wide{2} * count * pay + draws;
  return static_cast<std::int64_t>(twice / (Wide{2} * draws));
}

std::strong_ordering operator<=>(const HoldValue& a, const HoldValue& b) {
  const Wide left = Wide{a.pay} * b.draws;
  const Wide right = Wide{b.pay} * a.draws;
  if (left < right) return std::strong_ordering::less;
  return left > right ? std::strong_ordering::greater : std::strong_ordering::equal;
}

HoldOdds::HoldOdds(std::shared_ptr<const DrawCensus> census, const Hand& hand, std::span<const Card> deck, int bet)
    : census_(std::move(census)), bet_(bet), hand_(SortOutWildCards(hand)), deck_(CardToNumbers(deck)) {
  if (Contains(deck, Card::Value::Nothing, &Card::value))
    throw std::invalid_argument("a deck with an empty place has no odds");
  fromCensus_ = IsRestOfDeck(hand, deck);
  if (fromCensus_) CountFromCensus();
}

bool HoldOdds::IsRestOfDeck(const Hand& hand, std::span<const Card> deck) {
  const int cards = census_->Cards();
  if (std::ssize(deck) != cards - kHandSize) return false;
  std::vector<bool> seen(cards);
  const auto take = [&](const Card& card) {
    const DrawCensus::CardId id = census_->IdOf(card);
    if (id == DrawCensus::kNoCard || seen[id]) return DrawCensus::kNoCard;
    seen[id] = true;
    return id;
  };
  for (int place = 0; place < kHandSize; ++place) {
    dealt_[place] = take(hand[place]);
    if (dealt_[place] == DrawCensus::kNoCard) return false;
  }
  return std::ranges::all_of(deck, [&](const Card& card) { return take(card) != DrawCensus::kNoCard; });
}

HoldValue HoldOdds::ValueOf(const HoldPattern& hold) const {
  const int mask = MaskOf(hold);
  return fromCensus_ ? FromCensus(mask) : ByCountingEveryDraw(mask);
}

// From the census. A hand of five cards holds a set of the dealt cards when that set is part of it; counting, for
// every set of dealt cards, the hands that hold it, and then taking away by inclusion and exclusion those that hold
// more dealt cards, leaves for each hold the hands whose dealt cards are exactly the held ones: its draws.

void HoldOdds::CountFromCensus() {
  const DrawCensus& census = *census_;
  for (int mask = 0; mask < kHoldPatterns; ++mask) {
    std::vector<DrawCensus::CardId> set;
    for (int place = 0; place < kHandSize; ++place) {
      if (IsHeld(mask, place)) set.push_back(dealt_[place]);
    }
    std::ranges::sort(set);
    RowCounts& counts = exactly_[mask];
    counts.assign(census.Rows(), 0);
    if (std::ssize(set) <= DrawCensus::kLargestCountedSet) {
      std::ranges::copy(census.CountsOf(set), counts.begin());
    } else {
      CountHandsHolding(set, 0, counts);
    }
  }
  for (int place = 0; place < kHandSize; ++place) {
    for (int mask = 0; mask < kHoldPatterns; ++mask) {
      if (IsHeld(mask, place)) continue;
      const RowCounts& more = exactly_[mask | 1 << place];
      for (int row = 0; row < census.Rows(); ++row) exactly_[mask][row] -= more[row];
    }
  }
}

void HoldOdds::CountHandsHolding(std::vector<DrawCensus::CardId>& set, DrawCensus::CardId from,
                                 RowCounts& counts) const {
  const DrawCensus& census = *census_;
  if (std::ssize(set) == kHandSize) {
    DrawCensus::Hand hand{};
    std::ranges::copy(set, hand.begin());
    std::ranges::sort(hand);
    ++counts[census.RowOf(hand)];
    return;
  }
  for (DrawCensus::CardId card = from; card < census.Cards(); ++card) {
    if (Contains(set, card)) continue;
    set.push_back(card);
    CountHandsHolding(set, card + 1, counts);
    set.pop_back();
  }
}

HoldValue HoldOdds::FromCensus(int mask) const {
  const DrawCensus& census = *census_;
  const int drawn = kHandSize - Held(mask);
  const std::int64_t orders = kOrders[drawn];
  std::int64_t pay = 0;
  for (int row = 0; row < census.Rows(); ++row) pay += exactly_[mask][row] * census.PayOf(row, bet_);
  pay *= orders;

  // The census counted each of these hands in ascending order; of the orders in which the draw can land, at most one
  // is that.
  for (const DrawCensus::OrderedHand& ordered : census.orderedHands()) {
    bool fits = true;
    bool ascending = true;
    for (int place = 0; place < kHandSize && fits; ++place) {
      fits = Contains(ordered.cards, dealt_[place]) == IsHeld(mask, place);
      ascending = ascending && (!IsHeld(mask, place) || ordered.cards[place] == dealt_[place]);
    }
    if (!fits) continue;
    pay += (orders - (ascending ? 1 : 0)) * (census.PayOf(ordered.otherRow, bet_) - census.PayOf(ordered.row, bet_));
  }
  return {pay, OrderedDraws(census.Cards() - kHandSize, drawn)};
}

// By counting every draw, for a deck that is not the rest of the machine's.

HoldValue HoldOdds::ByCountingEveryDraw(int mask) const {
  const int drawn = kHandSize - Held(mask);
  const int cards = static_cast<int>(deck_.size());
  if (cards < drawn) throw std::length_error("the deck has too few cards for the draw");

  std::vector<int> open;
  for (int place = 0; place < kHandSize; ++place) {
    if (!IsHeld(mask, place)) open.push_back(place);
  }
  // The deck's cards in each draw, as ascending positions in the deck.
  std::vector<int> chosen(drawn);
  for (int i = 0; i < drawn; ++i) chosen[i] = i;
  std::int64_t pay = 0;
  while (true) {
    HandIndexes byPlace = hand_;
    for (int i = 0; i < drawn; ++i) byPlace[open[i]] = deck_[chosen[i]];
    pay += PayOfAllOrders(byPlace, mask, drawn);

    int i = drawn - 1;
    while (i >= 0 && chosen[i] == cards - drawn + i) --i;
    if (i < 0) break;
    ++chosen[i];
    for (int j = i + 1; j < drawn; ++j) chosen[j] = chosen[j - 1] + 1;
  }
  return {pay, OrderedDraws(cards, drawn)};
}

std::int64_t HoldOdds::PayOfAllOrders(const HandIndexes& byPlace, int mask, int drawn) const {
  const Paytable& paytable = *census_->paytable();
  const auto payOf = [&](const PaytableRow* row) { return row ? row->PayFor(Paytable::PayColumn(bet_)) : 0; };
  HandIndexes ascending = byPlace;
  std::ranges::sort(ascending);
  const PaytableRow* row = paytable.FindRow(PreparedHand(ascending));
  const std::int64_t orders = kOrders[drawn];
  if (!row || !row->cc.readsOrder) return orders * payOf(row);

  HandIndexes descending = ascending;
  std::ranges::reverse(descending);
  const PaytableRow* other = paytable.FindRow(PreparedHand(descending));
  bool canLieAscending = true;
  for (int place = 0; place < kHandSize; ++place) {
    canLieAscending = canLieAscending && (!IsHeld(mask, place) || byPlace[place] == ascending[place]);
  }
  const int inOrder = canLieAscending ? 1 : 0;
  return inOrder * payOf(row) + (orders - inOrder) * payOf(other);
}

}  // namespace tindlewick
