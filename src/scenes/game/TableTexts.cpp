/*
 * Turns the balance and the ticker's state into the bar's strings; cash and credits come from the
 * same reduced amount, so they rise together as a win is counted in.
 */
#include "scenes/game/TableTexts.h"

#include <algorithm>

#include "scenes/CreditText.h"
#include "scenes/Scenes.h"

namespace tindlewick {

TableTexts TableTexts::Of(std::int64_t coins, std::int64_t perCredit, int betNumber, const WinTicker& ticker) {
  // Held at 0, so that a ticker with more left to count than the balance holds shows no negative
  // cash.
  const std::int64_t shown = std::max<std::int64_t>(coins - ticker.UncountedCoins(perCredit), 0);
  // `perCredit` must not be 0. The division drops a part of a credit: 130 coins at 25 show 5.
  TableTexts texts{.bet = "BET " + std::to_string(betNumber),
                   .cash = "CASH " + Scenes::Dollars(shown),
                   .credits = "CREDIT " + std::to_string(shown / perCredit),
                   .creditValue = CreditValueText(perCredit)};
  if (ticker.justWonCoins > 0) texts.win = "WIN " + std::to_string(ticker.CountedCredits(perCredit));
  return texts;
}

}  // namespace tindlewick
