#include "poker/PlainCount.h"

#include <algorithm>
#include <array>

namespace tindlewick {
namespace {

constexpr std::array kOrders{1, 1, 2, 6, 24, 120};

/// The row of the hand as it lies, or the number of rows for none.
std::size_t RowOf(const Paytable& paytable, const Hand& hand) {
  const PreparedHand prepared(SortOutWildCards(hand));
  std::size_t row = 0;
  while (row < paytable.rows.size() && !paytable.rows[row].cc.isCombination(prepared)) ++row;
  return row;
}

}  // namespace

std::int64_t PlainValue::PayAt(const Paytable& paytable, int bet) const {
  std::int64_t pay = 0;
  for (std::size_t row = 0; row < paytable.rows.size(); ++row) pay += weights[row] * paytable.rows[row].PayFor(bet);
  return pay;
}

PlainValue PlainCount::Of(const HoldPattern& hold) {
  value_ = {std::vector<std::int64_t>(paytable_.rows.size() + 1), 0};
  open_.clear();
  for (int place = 0; place < kHandSize; ++place) {
    if (!hold[place]) open_.push_back(place);
  }
  drawn_.clear();
  Draw(0);
  return value_;
}

void PlainCount::Draw(std::size_t from) {
  if (drawn_.size() == open_.size()) return Score();
  for (std::size_t card = from; card < deck_.size(); ++card) {
    drawn_.push_back(deck_[card]);
    Draw(card + 1);
    drawn_.pop_back();
  }
}

// Only a royal flush can depend on where its cards lie, so a draw of one suit is tried in every order; any other draw
// scores the same in all of them.
void PlainCount::Score() {
  const int orders = kOrders[drawn_.size()];
  const bool oneSuit = std::ranges::all_of(drawn_, [&](const Card& card) { return card.suit == drawn_[0].suit; });
  if (!oneSuit) {
    value_.weights[RowOf(paytable_, Place(drawn_))] += orders;
    value_.draws += orders;
    return;
  }
  std::vector<Card> order = drawn_;
  std::ranges::sort(order, {}, &Card::ToNumber);
  do {
    ++value_.weights[RowOf(paytable_, Place(order))];
    ++value_.draws;
  } while (std::ranges::next_permutation(order, {}, &Card::ToNumber).found);
}

Hand PlainCount::Place(const std::vector<Card>& order) const {
  Hand hand = hand_;
  for (std::size_t i = 0; i < open_.size(); ++i) hand[open_[i]] = order[i];
  return hand;
}

}  // namespace tindlewick
