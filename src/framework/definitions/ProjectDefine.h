#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Routine.h"
#include "framework/resources/GameAsset.h"
#include "helpers/TimeSpan.h"

/// Where things are: resources, folders and web addresses, and a few shared values.
namespace tindlewick::ProjectDefine {

inline constexpr Color transparency = kWhite.WithAlpha(0);
inline constexpr Color ToolsOnGirdColor{0.8f, 0.8f, 0.8f, 0.9f};
inline Vec3 localToWorldRate{0};
/// The design screen.
inline constexpr int screenWidth = 1134;
inline constexpr int screenHeight = 750;

inline constexpr TimeSpan secondTimeSpan = std::chrono::seconds(1);
inline constexpr TimeSpan minuteTimeSpan = std::chrono::minutes(1);
inline constexpr TimeSpan hourTimeSpan = std::chrono::hours(1);
inline constexpr TimeSpan dayTimeSpan = std::chrono::days(1);
inline constexpr TimeSpan monthTimeSpan = std::chrono::days(30) + std::chrono::hours(1);

inline constexpr Wait Wait_0_1S{.seconds = 0.1};
inline constexpr Wait Wait_0_2S{.seconds = 0.2};
inline constexpr Wait Wait_0_5S{.seconds = 0.5};
inline constexpr Wait Wait_1_0S{.seconds = 1.0};
inline constexpr Wait Wait_1_5S{.seconds = 1.5};

/// The kinds of head picture.
inline constexpr const char* localHeadPic = "0";
inline constexpr const char* customHeadPic = "1";
inline constexpr int vibrationError = 1;
inline constexpr int canPlaySound = 1;
inline constexpr int canPlayMusic = 1;
/// In seconds.
inline constexpr float oprationOutTime = 180;
inline constexpr float inviteCacheTime = 180;
inline constexpr const char* PlayerDIYLevelType = "PlayerDIY";
inline constexpr int Nst_Player = 0;
inline constexpr int Nst_Auto = 1;
inline constexpr int Nst_Tools = 2;
inline constexpr int Nst_StartFree = 3;

// Resources.

inline const GameAsset ExcelTableConfig{"GameData/ExcleTable/", "Config"};
inline const GameAsset GameLevelConfig{"GameData/ExcleTable/", "GameLevelConfig"};
inline const GameAsset BDRulerDataConfig{"GameData/", "RulerConfig"};
inline const GameAsset BDToolsConfigAsset{"GameData/", "ToolsConfig"};
inline const GameAsset BDTaskConfigAsset{"GameData/", "TaskConfig"};
inline constexpr const char* SoundPath = "VideoPoker/Sound/";
inline constexpr const char* GameSpritePath = "Sprite/PixTextrue/";
inline constexpr const char* CommonAtlasPath = "Sprite/CommonAtlas/";
inline constexpr const char* MoreGameIconPath = "Sprite/MoreGames/";
inline constexpr const char* SysHeadPicPath = "CommonAssets/Sprite/HeadPic/";
inline constexpr const char* ThemePath = "Sprite/Bingo90/DaubTheme/";
inline constexpr const char* BingoPuzzlePath = "Prefabs/Lindenhay/Puzzle/";
inline constexpr const char* LotteryLevelPath = "Prefabs/Lottery/";

// Folders under the writable root; each ends in "/".

std::string CapturePath();
std::string LogPath();
std::string HeadPicLocalCacheDir();
std::string GameTempTextureDir();
inline constexpr const char* GameTempTextureName = "temp.jpg";

// The settings under "links".

std::string supportEmail();
/// The app's page in the store, on the web and in the store's app, and the search for the maker's other games.
std::string AppMarkHttpUrl();
std::string AppMarkAppUrl();
std::string RecommonAppMarkUrl();
std::string TermHttpUrl();
std::string PolicyHttpUrl();
std::string AppIconUrl();
/// The postback of an install, for the app's identifier, the advertising id and the system, each escaped for a
/// query. Empty for a channel that is not tracked.
std::string InstallTrackUrl(std::string_view appId, std::string_view ifa, std::string_view os);

/// The subject of a mail to the support.
std::string supportTitle(int vipLevel, std::string_view deviceModel, std::string_view gameId);

// The picture server.

std::string UploadHeadPicUrl();
std::string DownloadHeadPicUrl();
std::string UploadGameFileUrl();
std::string DownloadGameFileUrl();

// The game's web server.

std::string HttpWebUrlPrefix();
std::string CheckVersionUrl();
inline std::string Register() { return HttpWebUrlPrefix() + "/Player/Register"; }
inline std::string GetInvitReward() { return HttpWebUrlPrefix() + "/Player/GetInvitReward"; }
inline std::string SubmitFriendCode() { return HttpWebUrlPrefix() + "/Player/SubmitFriendCode"; }
inline std::string ChangeBaseInfo() { return HttpWebUrlPrefix() + "/Player/ChangeBaseInfo"; }
inline std::string GetPlayersBaseInfo() { return HttpWebUrlPrefix() + "/Player/GetPlayersBaseInfo"; }
inline std::string SubmitRankPoint() { return HttpWebUrlPrefix() + "/Player/SubmitRankPoint"; }
inline std::string GetRankTop() { return HttpWebUrlPrefix() + "/Player/GetRankTop"; }
inline std::string GetPlayerRankNear() { return HttpWebUrlPrefix() + "/Player/GetPlayerRankNear"; }
inline std::string GetRankRewards() { return HttpWebUrlPrefix() + "/Player/GetRankRewards"; }
inline std::string GetRankRounderInfo() { return HttpWebUrlPrefix() + "/Player/GetRankRounderInfo"; }
inline std::string ConnectFacebook() { return HttpWebUrlPrefix() + "/Player/ConnectFacebook"; }
inline std::string DownloadPlayerGameDatas() { return HttpWebUrlPrefix() + "/Player/DownloadPlayerGameDatas"; }
inline std::string UploadPlayerGameDatas() { return HttpWebUrlPrefix() + "/Player/UploadPlayerGameDatas"; }
inline std::string GetServerPlayerDataVersion() { return HttpWebUrlPrefix() + "/Player/GetServerPlayerDataVersion"; }

}  // namespace tindlewick::ProjectDefine
