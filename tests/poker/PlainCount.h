#pragma once

#include <cstdint>
#include <vector>

#include "rulebook/paytables/Paytable.h"
#include "rulebook/trainers/HoldPattern.h"

namespace tindlewick {

/// What all draws to one hold pay: each row's weight, counting a draw once for each order it can land in, and the
/// number of those ordered draws.
struct PlainValue {
  std::vector<std::int64_t> weights;
  std::int64_t draws = 0;

  /// The pay of one draw at this bet, as the fraction pay / draws.
  std::int64_t PayAt(const Paytable& paytable, int bet) const;
};

/// The value of every hold counted out in the plainest way: each draw from the deck, each order in which its cards
/// can land in the open places, each hand through the rules.
class PlainCount {
 public:
  PlainCount(const Paytable& paytable, const Hand& hand, const std::vector<Card>& deck)
      : paytable_(paytable), hand_(hand), deck_(deck) {}

  PlainValue Of(const HoldPattern& hold);

 private:
  void Draw(std::size_t from);
  void Score();
  Hand Place(const std::vector<Card>& order) const;

  const Paytable& paytable_;
  Hand hand_;
  std::vector<Card> deck_;
  std::vector<int> open_;
  std::vector<Card> drawn_;
  PlainValue value_;
};

}  // namespace tindlewick
