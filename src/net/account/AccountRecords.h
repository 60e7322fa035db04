#pragma once

#include <cstdint>
#include <string>

#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "helpers/Describe.h"

namespace tindlewick {

/// The game server's record of a player, in requests and replies.
struct UserBaseInfo {
  std::string UniqueId;
  std::string GameId;
  std::string Name;
  std::string HeadPic;
  int Level = 0;
  int UserType = 0;
};
BOOST_DESCRIBE_STRUCT(UserBaseInfo, (), (UniqueId, GameId, Name, HeadPic, Level, UserType))

/// The registration request.
struct Register_C2S {
  std::string UniqueId;
  std::string FromUniqueId;
  std::string AppId;
  std::string Name;
  std::string HeadPic;
  std::string Email;
  std::string Regplat;
  std::string RegGame;
  std::string RegChannel;
  int UserType = 0;
};
BOOST_DESCRIBE_STRUCT(Register_C2S, (),
                      (UniqueId, FromUniqueId, AppId, Name, HeadPic, Email, Regplat, RegGame, RegChannel, UserType))

// Records of the server's protocol that the game neither makes nor reads: the registration reply is read as a
// MessageItem of three texts, and the login is built from its three members.

struct Register_S2C {
  std::string UniqueId;
  std::string GameId;
  bool IsOldUser = false;
  bool IsNeedCopy = false;
  int UserType = 0;
};
BOOST_DESCRIBE_STRUCT(Register_S2C, (), (UniqueId, GameId, IsOldUser, IsNeedCopy, UserType))

struct Login_C2S {
  std::string GameId;
  std::string AppId;
};
BOOST_DESCRIBE_STRUCT(Login_C2S, (), (GameId, AppId))

struct Loginc_C2S {
  std::string UniqueId;
  std::string GameId;
  std::int64_t Version = 0;
};
BOOST_DESCRIBE_STRUCT(Loginc_C2S, (), (UniqueId, GameId, Version))

struct DetailItem {
  PlayerData Pd;
  PlayerGD Gd;
};

}  // namespace tindlewick
