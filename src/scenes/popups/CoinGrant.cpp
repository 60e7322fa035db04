/*
 * Grants coins and leaves the refresh and the popup to a callback.
 */
#include "scenes/popups/CoinGrant.h"

#include "data/CoinBalance.h"
#include "scenes/popups/UIGotCoinsPopup.h"

namespace tindlewick {

void GrantCoins(std::int64_t coins, const Action& updateCash, UIGotCoinsPopup* gotCoinsPopup) {
  // The popup is captured as a Handle, as it may be gone when the callback runs.
  CoinBalance::GrantAndTell(coins, [coins, updateCash, popup = Handle(gotCoinsPopup)] {
    updateCash();
    if (popup) popup->Show(coins, true);
  });
}

}  // namespace tindlewick
