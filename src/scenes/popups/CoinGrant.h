#pragma once

#include <cstdint>

#include "helpers/Delegate.h"

namespace tindlewick {

class UIGotCoinsPopup;

/// Adds coins to the balance and, once they are on disk, refreshes the opener's coin texts and tells the player, who
/// may save to the cloud.
void GrantCoins(std::int64_t coins, const Action& updateCash, UIGotCoinsPopup* gotCoinsPopup);

}  // namespace tindlewick
