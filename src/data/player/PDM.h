#pragma once

#include <cstdint>
#include <string>

#include "helpers/Delegate.h"

/// The ledger: every grant and charge of the panel-based game goes through it. Main thread only.
/// Its per-level data is in LevelData.h.
namespace tindlewick::PDM {

/// Adds `count` cents, or refuses a charge that the balance cannot pay. A grant stops at the largest balance. The
/// broadcast is `CoinCountChange` with the old balance, a std::int64_t.
bool ChangeCoin(std::int64_t count, bool isBroadcaset = true);

/// A grant: the coins are added and handed to the disk at once, with whatever else of the records has changed, and
/// only once that write has landed or failed does the player hear of them: the `CoinCountChange` goes out then when
/// `isBroadcaset`, and `tell` runs (a receipt, a sound), as a round shows its result. See WhenStored.
void Grant(std::int64_t coins, bool isBroadcaset, Action tell = {});

/// Diamonds have no floor. The broadcast is `DiamonCountChange` with the old count.
void ChangeDiamon(std::int64_t count, bool isBroadcaset = true);

/// The game awards no VIP points.
inline void AddVipPoint(int /*count*/) {}

/// A player without a name is given one, which is stored with the record's next save.
std::string GetPlayerName();

/// Schedules the saves of all three records, and writes the stored settings.
void Save();

/// Hands every pending change of the records to the FileWriter now, for what a round has just decided. A failed write
/// is logged and stays pending.
void Commit();
/// What Commit handed over has reached the disk, or failed to: only then does a table show what was decided.
bool IsCommitted();

/// What the round in play has decided and not yet paid: stored now, so that a game stopped before the table pays it
/// settles it at the next start. 0 once it is paid.
void Decide(std::int64_t unsettled);

}  // namespace tindlewick::PDM
