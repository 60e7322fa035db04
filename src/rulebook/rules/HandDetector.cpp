/*
 * Classifies a hand in three steps: it sorts out the wild cards, asks the paytable for the first
 * matching row, and turns that row, or null, into a combination, an identity or a pay. The static
 * calls work on their arguments alone. The calls on the instance take the same steps under the
 * lock, on the paytable from `SetPaytable`, which must come first.
 */
#include "rulebook/rules/HandDetector.h"

#include <stdexcept>

#include "rulebook/rules/Combinations.h"

namespace tindlewick {

// Initialized at compile time, so static initializers in other files can already read it.
constinit const CardCombination HandDetector::CardCombinationNone = Combinations::CCNone;

namespace {

// `CCNone` has the class name "CCNone", so without this test callers would get that instead of
// "NONE".
std::string_view IdOf(const CardCombination& combination) {
  return combination.IsNone() ? CardCombination::NONE : combination.className;
}

CardCombination CombinationOf(const PaytableRow* row) { return row ? row->cc : HandDetector::CardCombinationNone; }

// `PayColumn` comes first because `PayFor` alone would give 0 for a bet of 0 or 6; both are paid
// from column 5 here.
int PayOf(const PaytableRow* row, int betNumber) { return row ? row->PayFor(Paytable::PayColumn(betNumber)) : 0; }

}  // namespace

HandDetector::Classified HandDetector::Classify(const Paytable& paytable, const Hand& hand) {
  const PreparedHand prepared(SortOutWildCards(hand));
  return {CombinationOf(paytable.FindRow(prepared)), prepared.wildCards()};
}

std::string_view HandDetector::GetHandCombinationID(const Paytable& paytable, const Hand& hand) {
  return IdOf(GetHandCombination(paytable, hand));
}

int HandDetector::GetCoinValueForHand(const Paytable& paytable, const HandIndexes& hand, int betNumber) {
  return PayOf(paytable.FindRow(PreparedHand(hand)), betNumber);
}

HandDetector& HandDetector::instance() {
  static HandDetector detector;
  return detector;
}

void HandDetector::SetPaytable(std::shared_ptr<const Paytable> paytable) {
  const auto lock = Lock();
  paytable_ = std::move(paytable);
}

std::shared_ptr<const Paytable> HandDetector::paytable() const {
  const auto lock = Lock();
  return paytable_;
}

CardCombination HandDetector::GetHandCombination(const Hand& hand) {
  const auto lock = Lock();
  // The row is copied out while the lock is held, since a later `SetPaytable` may free the
  // paytable it belongs to.
  return CombinationOf(FindRow(SortOutWildCards(hand)));
}

std::string_view HandDetector::GetHandCombinationID(const Hand& hand) { return IdOf(GetHandCombination(hand)); }

int HandDetector::GetCoinValueForHand(const HandIndexes& hand, int betNumber) {
  const auto lock = Lock();
  return PayOf(FindRow(hand), betNumber);
}

PreparedHand HandDetector::lastHand() const {
  const auto lock = Lock();
  return lastHand_;
}

const PaytableRow* HandDetector::FindRow(const HandIndexes& hand) {
  if (!paytable_) throw std::logic_error("the hand detector has no paytable");
  // Stored before the search, so `lastHand` also reports a hand that matches no row.
  lastHand_ = PreparedHand(hand);
  return paytable_->FindRow(lastHand_);
}

}  // namespace tindlewick
