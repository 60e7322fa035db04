#pragma once

#include <cstdint>

/// The balance of the scene front end, in cents. It lives in the stored text "coins" and nowhere else, so whoever
/// changes that text, the cloud save included, has changed the balance. Main thread only.
namespace tindlewick::CoinBalance {

inline constexpr std::int64_t kStartingCoins = 2000;

/// Without a stored text the starting coins are stored. So they are for a text that is not a number of at least 0,
/// which is logged and kept under "coins.damaged-1", or the next free number.
std::int64_t Get();
void Set(std::int64_t coins);
/// Stops at the largest balance there is.
void Grant(std::int64_t coins);

/// A double-up's stake, taken from the balance until the pick decides it, is held under the stored text
/// "heldStake" beside it: a game that stops before the pick gives it back at its next start, as a quit does.
void HoldStake(std::int64_t coins);
/// The pick has decided what becomes of the stake.
void ReleaseStake();
/// Gives back a stake that the game held when it last stopped. For a front end's start, before any double-up.
void GiveBackHeldStake();

/// The stored balance, read as a number and set by assignment, for code that treats it as a variable.
struct Stored {
  operator std::int64_t() const { return Get(); }
  Stored& operator=(std::int64_t coins) {
    Set(coins);
    return *this;
  }
};

}  // namespace tindlewick::CoinBalance
