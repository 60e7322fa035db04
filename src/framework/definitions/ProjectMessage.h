#pragma once

/// The ids of the app's messages on the bus.
namespace tindlewick::ProjectMessage {

/// Carries the old coin count, a std::int64_t.
inline constexpr int CoinCountChange = 1;
inline constexpr int HeadPicChange = 2;
inline constexpr int NameChange = 3;
inline constexpr int LoadingShowFinish = 4;
inline constexpr int HaveInterAdLoadFinish = 5;
inline constexpr int HaveVideoAdLoadFinish = 6;
inline constexpr int HaveBannerAdLoadFinish = 7;
inline constexpr int OnConnectServerError = 8;
/// Carries a bool.
inline constexpr int OnNetConnectStateChange = 9;
inline constexpr int OnReConnectServerSucess = 10;
inline constexpr int OnChangeAcount = 11;
/// Carries the new switch, a bool.
inline constexpr int PlayMusicSetChange = 12;

inline constexpr int DiamonCountChange = 20;
inline constexpr int PowerDataChange = 21;
inline constexpr int KeyCountChange = 22;

inline constexpr int QuitGameInToDating = 30;
inline constexpr int OnGameStateChange = 31;
inline constexpr int OnRedoItemsChange = 32;
inline constexpr int PlayerChargeSuccess = 33;
inline constexpr int FBLogin = 34;
inline constexpr int FBLogout = 35;
/// The player's data has been uploaded, or downloaded.
inline constexpr int SyncDataFinish_C2S = 36;
inline constexpr int SyncDataFinish_S2C = 37;

inline constexpr int PlayerFriendListUpdated = 50;
inline constexpr int PlayerRelationsChange = 51;
inline constexpr int PlayerHaveNewMessage = 52;
inline constexpr int OnVipLevelChange = 53;
inline constexpr int PlayerLevelUp = 54;
inline constexpr int OnCollectedFreeBouns = 55;

inline constexpr int OnCallNumber = 100;
inline constexpr int OnCallNumberFinish = 101;
/// Carries the previous state.
inline constexpr int OnGameMainStateChange = 103;
inline constexpr int OnSelectRightNodes = 104;
inline constexpr int OnCallNumberSpeechChange = 105;
inline constexpr int CallNumberTimeFinish = 106;
inline constexpr int OnGetBounsPool = 107;
inline constexpr int OnUseRocketAniFinish = 155;
inline constexpr int KenoMarkCountChange = 1000;

}  // namespace tindlewick::ProjectMessage
