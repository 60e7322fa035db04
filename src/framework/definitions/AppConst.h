#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <string>

#include "helpers/DateTime.h"

namespace tindlewick {

class Settings;

BOOST_DEFINE_ENUM_CLASS(GameChannel, Amazon, Google, AppleStore, None)
BOOST_DEFINE_ENUM_CLASS(ServerIP, Remote, LocalStab, LocalDevelop)

/// What the app is and whom it talks to. The settings and then the boot object fill it in; after that it is only read.
namespace AppConst {

/// Takes the names, hosts and ports from the settings.
void Load(const Settings& settings);
/// Turns the hosts and ports to one of the servers. Once, at the start.
void UseServer(ServerIP choice);

inline std::string AppName;
inline std::string AppVersion;
inline const DateTime BuildTime(2019, 11, 29);
inline GameChannel Channel = GameChannel::None;

inline bool DebugMode = false;
/// Wipes the stored data at the start.
inline bool IsClearnData = false;
inline bool UpdateMode = true;
/// Resources come from the bundles in ResDir, not from the app's own folder.
inline bool BundleMode = false;

/// By ServerIP.
inline std::array<std::string, 3> ServersIps;
/// The socket server, the game's web server and the picture server.
inline std::string ServerIp;
inline int ServerPort = 0;
inline std::string WebServerIp;
inline int WebServerPort = 0;
inline std::string ResServerIp;
inline int ResServerPort = 0;

inline constexpr int TimerInterval = 1;
inline constexpr int GameFrameRate = 30;
/// The ending of a bundle file, and the name of the bundle that holds the manifest.
inline constexpr const char* ExtName = ".bundle";
inline constexpr const char* AssetDir = "assets";

// Folders under the writable root. Each ends in "/", and none is created here.

std::string ResDir();
std::string DataDir();
std::string DownloadDir();
std::string CacheDir();
std::string TempDir();

}  // namespace AppConst
}  // namespace tindlewick
