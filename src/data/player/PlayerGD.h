#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "data/player/PlayerDataBase.h"
#include "framework/definitions/SampleDataKey.h"
#include "helpers/DateTime.h"

namespace tindlewick {

/// What the player has earned.
struct PlayerGD final : PlayerDataBase<PlayerGD> {
  static constexpr std::string_view kKey = SampleDataKey::playerGameDatakey;
  static constexpr auto kFreeThemes = {1, 2, 3};
  static constexpr std::int64_t kNewPlayerCoins = 2000;

  /// A balance below zero cannot be, whoever holds it: a stored file or a server.
  static constexpr bool IsBalanceInRange(std::int64_t coins) { return coins >= 0; }

  static TimeSpan InstallTimeSpan() { return DateTime::Now() - r().InstallTime; }
  int GetPowerCount() const { return 0; }

  /// Raises `Version` too.
  void save() override;
  /// A stored balance out of range starts as a new player's; every other field stays as stored. Tells why, or
  /// nothing when the record was sound.
  std::optional<std::string> MendStored();
  /// Loads the record from the account data, and settles into the balance what a round had decided but not yet paid
  /// when the game last stopped. Only the device's own record is settled, never one that comes from a server.
  void init() override;
  /// After reading: the stored themes add to the free ones.
  void EndInit() { HaveThemes.insert(kFreeThemes); }

  /// In cents. Change it through `PDM::ChangeCoin`.
  std::int64_t CoinCount = kNewPlayerCoins;
  /// What the round in play has decided and the table not yet paid (a draw's win, a double-up's outcome), stored
  /// with the balance so that a game stopped in between settles it exactly once at the next start.
  std::int64_t UnsettledCoins = 0;
  std::int64_t DiamonCount = 5000;
  int PlayerLevel = 1;
  int NowXpCount = 0;
  int LevelUpPalyTimes = 0;
  /// The VIP features are on while it is not 0.
  int VipLevel = 1;
  int NowVipPoint = 0;
  int UnlockLevel = 1;
  int LotteryNnlockLevel = 1;
  /// The answer to the rate prompt: 0 none, 1 agreed, 2 declined.
  int GameRateSate = 0;
  /// When the free bonus was last collected.
  DateTime LGSBT = DateTime::Now();
  bool IsBuyRemoveAd = false;
  /// Counts the write accesses; the server's copy is compared by it.
  std::int64_t Version = 0;
  std::set<int> HaveThemes = kFreeThemes;
  int ThemeUse = 1;
  bool CanNotifications = true;
  DateTime InstallTime = DateTime::Now();
  DateTime VipBounsLastTime;
  /// How often the loading screen has given way to the level map.
  std::int64_t IntoGameTimes = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGD, (),
                      (CoinCount, UnsettledCoins, DiamonCount, PlayerLevel, NowXpCount, LevelUpPalyTimes, VipLevel,
                       NowVipPoint, UnlockLevel, LotteryNnlockLevel, GameRateSate, LGSBT, IsBuyRemoveAd, Version,
                       HaveThemes, ThemeUse, CanNotifications, InstallTime, VipBounsLastTime, IntoGameTimes))

}  // namespace tindlewick
