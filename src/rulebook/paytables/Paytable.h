#pragma once

#include <string>
#include <vector>

#include "rulebook/cards/Deck.h"
#include "rulebook/rules/CardCombination.h"
#include "rulebook/rules/PreparedHand.h"

namespace tindlewick {

/// The most credits that can be bet on one hand.
inline constexpr int kMaxBet = 5;

/// A winning hand and the credits it pays at a bet of 1 to 5 credits.
struct PaytableRow {
  /// The column for this bet; 0 for a bet outside 1 to 5.
  int PayFor(int bet) const;

  CardCombination cc;
  int payColumn1 = 0;
  int payColumn2 = 0;
  int payColumn3 = 0;
  int payColumn4 = 0;
  int payColumn5 = 0;
};

/// One machine: what it deals and what it pays. `Paytables::Create` makes the game's forty.
struct Paytable {
  /// Fills every column that is 0 with its multiple of column 1.
  void Init();

  /// 0 for a combination that has no row, and for a bet outside 1 to 5.
  int GetCreditAmountForCombination(const CardCombination& cc, int bet) const;

  /// True when no row pays more at this bet.
  bool IsHighestCreditAmountForBet(const CardCombination& cc, int bet) const;

  /// What a hand is worth here, and nothing else: the first row that it makes, or null.
  const PaytableRow* FindRow(const PreparedHand& hand) const;

  /// The pay column of a bet: 1 to 4 for a bet of 1 to 4, and 5 for every other bet.
  static int PayColumn(int bet) { return bet >= 1 && bet < kMaxBet ? bet : kMaxBet; }

  /// The machine's key, as in "PTJacksOrBetter".
  std::string className;
  /// The title, as in "JACKS OR BETTER".
  std::string modeName;
  /// In the order they are shown and tested: a hand is paid by the first row it makes.
  std::vector<PaytableRow> rows;
  /// Room for a separate multi-hand schedule. No machine has one: every table pays by `rows`.
  std::vector<PaytableRow> rowsMulti;
  Deck deck;
  /// The analytics tokens that count a deal on a single-hand and on a multi-hand table.
  std::string dealTrackingID;
  std::string dealTrackingIDMulti;
};

}  // namespace tindlewick
