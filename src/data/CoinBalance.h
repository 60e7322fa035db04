#pragma once

#include <cstdint>

#include "helpers/Delegate.h"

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
/// A grant of the shop, a gift, a video, the offerwall or a login: the coins are stored and written at once, with
/// whatever else has changed, and `tell` (a receipt, the new balance on show) runs only once that write has landed or
/// failed, as a round shows its result. See WhenStored.
void GrantAndTell(std::int64_t coins, Action tell);

/// What a round has decided and not yet paid is stored beside the balance, so that a game that stops before the
/// table pays it settles it at its next start: a draw's win ("owedCoins") is paid then, and a double-up's stake, taken
/// from the balance until the pick decides it ("heldStake"), is given back, as a quit does.
void Owe(std::int64_t coins);
void HoldStake(std::int64_t coins);
/// The pick has decided what becomes of the stake.
void ReleaseStake();
/// What is owed and a held stake: the player's coins that the balance does not hold yet.
std::int64_t Unsettled();
/// Pays what is owed and gives back a held stake. For a front end's start, before any round.
void SettleWhatWasDecided();

/// The stored balance, read as a number and set by assignment, for code that treats it as a variable.
struct Stored {
  operator std::int64_t() const { return Get(); }
  Stored& operator=(std::int64_t coins) {
    Set(coins);
    return *this;
  }
};

}  // namespace tindlewick::CoinBalance
