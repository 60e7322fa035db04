#include "rulebook/rules/HandDetector.h"

#include <stdexcept>

#include "rulebook/rules/Combinations.h"

namespace tindlewick {

constinit const CardCombination HandDetector::CardCombinationNone = Combinations::CCNone;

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
  const PaytableRow* row = FindRow(SortOutWildCards(hand));
  return row ? row->cc : CardCombinationNone;
}

std::string_view HandDetector::GetHandCombinationID(const Hand& hand) {
  const CardCombination combination = GetHandCombination(hand);
  return combination.IsNone() ? CardCombination::NONE : combination.className;
}

int HandDetector::GetCoinValueForHand(const HandIndexes& hand, int betNumber) {
  const auto lock = Lock();
  const PaytableRow* row = FindRow(hand);
  if (!row) return 0;
  return row->PayFor(Paytable::PayColumn(betNumber));
}

PreparedHand HandDetector::lastHand() const {
  const auto lock = Lock();
  return lastHand_;
}

const PaytableRow* HandDetector::FindRow(const HandIndexes& hand) {
  if (!paytable_) throw std::logic_error("the hand detector has no paytable");
  lastHand_ = PreparedHand(hand);
  return paytable_->FindRow(lastHand_);
}

}  // namespace tindlewick
