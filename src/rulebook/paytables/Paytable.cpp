/*
 * Looks up what a hand pays: `FindRow` picks the first row whose rule accepts the prepared hand,
 * and `PayFor` reads the bet's column. `Init` has to run before pays are read, or the columns left
 * at 0 pay nothing.
 */
#include "rulebook/paytables/Paytable.h"

#include <algorithm>

namespace tindlewick {

int PaytableRow::PayFor(int bet) const {
  switch (bet) {
    case 1: return payColumn1;
    case 2: return payColumn2;
    case 3: return payColumn3;
    case 4: return payColumn4;
    case 5: return payColumn5;
    default: return 0;
  }
}

void Paytable::Init() {
  for (PaytableRow& row : rows) {
    // Only a 0 is replaced, so a bonus at the maximum bet survives: 250, 0, 0, 0, 4000 becomes
    // 250, 500, 750, 1000, 4000.
    if (row.payColumn2 == 0) row.payColumn2 = 2 * row.payColumn1;
    if (row.payColumn3 == 0) row.payColumn3 = 3 * row.payColumn1;
    if (row.payColumn4 == 0) row.payColumn4 = 4 * row.payColumn1;
    if (row.payColumn5 == 0) row.payColumn5 = 5 * row.payColumn1;
  }
}

int Paytable::GetCreditAmountForCombination(const CardCombination& cc, int bet) const {
  const auto row = std::ranges::find(rows, cc, &PaytableRow::cc);
  return row == rows.end() ? 0 : row->PayFor(bet);
}

bool Paytable::IsHighestCreditAmountForBet(const CardCombination& cc, int bet) const {
  const int pay = GetCreditAmountForCombination(cc, bet);
  return std::ranges::none_of(rows, [&](const PaytableRow& row) { return row.PayFor(bet) > pay; });
}

const PaytableRow* Paytable::FindRow(const PreparedHand& hand) const {
  for (const PaytableRow& row : rows) {
    // The pointer leads into `rows`, so it lasts only as long as the paytable and its unchanged
    // list.
    if (row.cc.isCombination(hand)) return &row;
  }
  return nullptr;
}

}  // namespace tindlewick
