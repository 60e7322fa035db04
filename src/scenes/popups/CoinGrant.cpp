#include "scenes/popups/CoinGrant.h"

#include "data/CoinBalance.h"
#include "scenes/popups/UIGotCoinsPopup.h"

namespace tindlewick {

void GrantCoins(std::int64_t coins, const Action& updateCash, UIGotCoinsPopup* gotCoinsPopup) {
  CoinBalance::Grant(coins);
  if (updateCash) updateCash();
  if (gotCoinsPopup) gotCoinsPopup->Show(coins, true);
}

}  // namespace tindlewick
