#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "data/player/PlayerDataBase.h"
#include "framework/definitions/SampleDataKey.h"
#include "helpers/DateTime.h"

namespace tindlewick {

/// Who the player is.
struct PlayerData final : PlayerDataBase<PlayerData> {
  static constexpr std::string_view kKey = SampleDataKey::playerDatakey;
  /// The values of `UserType`.
  static constexpr int kGuest = 1;
  static constexpr int kSocialUser = 2;

  /// A guest's device id, or the id at the social network.
  std::string UniqueId;
  /// Given by the game server at registration.
  std::string GameId;
  /// The player who invited this one.
  std::optional<std::string> FromUniqueId;
  std::optional<std::string> InviteCode;
  std::optional<std::string> FromPeople;
  std::string Name;
  /// "0" and the number of a built-in picture, or "1" and the file name of an uploaded one.
  std::string HeadPic = "01";
  int Age = 0;
  int Gender = 1;
  std::optional<std::string> Email;
  std::optional<std::string> Regplat;
  DateTime RegTime = DateTime::Now();
  std::optional<std::string> RegGame;
  std::optional<std::string> RegChannel;
  int UserType = kGuest;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (UniqueId, GameId, FromUniqueId, InviteCode, FromPeople, Name, HeadPic, Age, Gender, Email,
                       Regplat, RegTime, RegGame, RegChannel, UserType))

}  // namespace tindlewick
