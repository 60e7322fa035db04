#pragma once

/// The ids of the socket client: its own events in the queue, the message codes, and the reply states.
namespace tindlewick {

/// What the socket threads put in the queue besides the frames.
namespace NetWorkProtocal {

inline constexpr int Connect = 100;
inline constexpr int ConnectError = 101;
inline constexpr int Exception = 103;
inline constexpr int Disconnect = 104;
/// A received message frame.
inline constexpr int NetMessage = 105;
/// A code that only moves the server clock.
inline constexpr int HeartBet = 106;

constexpr bool isNetProtocal(int event) {
  return event == Connect || event == ConnectError || event == Exception || event == Disconnect;
}

}  // namespace NetWorkProtocal

/// The code field of a message. The client itself sends Login, HeartBet, the two syncs, GetConfigFiles and
/// CopyDataGustToFB.
namespace NetMessage {

inline constexpr int Register = 1;
inline constexpr int Login = 2;
inline constexpr int CommitFriendInviteCode = 3;
inline constexpr int GetInvitReward = 4;
inline constexpr int HeartBet = 5;
inline constexpr int UpdatePlayerDetail = 6;
inline constexpr int GetPlayerDetail = 7;
inline constexpr int LoginOut = 8;
inline constexpr int GetRankList = 9;
inline constexpr int RealTimeSync_C2S = 10;
inline constexpr int RealTimeSync_S2C = 11;
inline constexpr int PlayerGetRankRward = 12;
inline constexpr int GetPlayerFriends = 14;
inline constexpr int GetPlayerAllMessage = 15;
inline constexpr int PlayerMessage = 16;
inline constexpr int PlayerOpretionMessage = 17;
inline constexpr int PlayerChangeRelation = 18;
inline constexpr int ReConnectServer = 19;
inline constexpr int SearchPlayer = 20;
inline constexpr int LikeOtherPlayer = 21;
inline constexpr int ForceOfflinePlayer = 22;
inline constexpr int GetConfigFiles = 23;
inline constexpr int GetPlayersGameInfo = 24;
inline constexpr int GetSpecilBounds = 25;
inline constexpr int CopyDataGustToFB = 31;
inline constexpr int BatchPlayerMessage = 32;
inline constexpr int GetRecommonFriends = 33;
inline constexpr int GetFirstLoginReward = 34;
inline constexpr int PlayerChangeRoom = 35;
inline constexpr int PlayerChatMessage = 36;
inline constexpr int PlayerJoinRoom = 50;
inline constexpr int PlayerQuitRoom = 51;
inline constexpr int PlayerReJoinRoom = 52;
inline constexpr int PlayerBuyinBet = 53;
inline constexpr int GetSNGWaitPlayers = 54;
inline constexpr int GetJackpotInfo = 55;
inline constexpr int OnPlayerGetJackpot = 56;
inline constexpr int PlayerSitDown = 57;
inline constexpr int PlayerStandUp = 58;
inline constexpr int GetRoomInfo = 59;
inline constexpr int PlayerGameOpration = 500;
inline constexpr int NotifiRounderStart = 501;
inline constexpr int WaitPlayerOpration = 502;
inline constexpr int NotifiRounderOver = 503;
inline constexpr int DealPlayerPokers = 504;
inline constexpr int DealPublicPokers = 505;
inline constexpr int ClientCaulatRobot = 506;
inline constexpr int OtherPlayerQuitRoom = 507;
inline constexpr int OtherPlayerJoinRoom = 508;
inline constexpr int SNGRounderFinish = 509;
inline constexpr int SmallBlidBetChange = 510;
inline constexpr int PlayerPokerValueInfo = 600;

}  // namespace NetMessage

/// The `SC` of a reply.
namespace NetMsgState {

inline constexpr int Fail = 0;
inline constexpr int Success = 1;
inline constexpr int ServerNotifi = 2;

}  // namespace NetMsgState
}  // namespace tindlewick
