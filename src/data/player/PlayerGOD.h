#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "data/VPGameModel.h"
#include "data/player/PlayerDataBase.h"
#include "framework/definitions/SampleDataKey.h"
#include "helpers/DateTime.h"

namespace tindlewick {

/// The player's options, last choices and counters.
struct PlayerGOD final : PlayerDataBase<PlayerGOD> {
  static constexpr std::string_view kKey = SampleDataKey::playerGameOtherDataKey;

  int LastIntoLevel = 1;
  int LevelMapLastPage = 1;
  int LastSelectHandCount = 5;
  /// The value of one credit, in cents.
  std::int64_t LastBetCount = 1;
  /// The credits bet on each hand.
  int LastBetPerHand = 1;
  /// Into `PokerCF::FlipInttervals`.
  int FlipSpeedIndex = 1;
  bool IsLeftHand = false;
  int PokerBackIndex = 1;
  /// The rounds played.
  std::int64_t DealTimes = 0;
  /// The lucky deals that are left.
  int LucklyTimes = 30;
  VPGameModel LastVPGameModel = VPGameModel::Single;
  bool IsActiveTrainer = false;
  DateTime LastWatchVdioTime = DateTime::Now();
  int WatchVideoTimes = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGOD, (),
                      (LastIntoLevel, LevelMapLastPage, LastSelectHandCount, LastBetCount, LastBetPerHand,
                       FlipSpeedIndex, IsLeftHand, PokerBackIndex, DealTimes, LucklyTimes, LastVPGameModel,
                       IsActiveTrainer, LastWatchVdioTime, WatchVideoTimes))

}  // namespace tindlewick
