/*
 * Fills the app's shared names, hosts and ports and builds the paths of its data folders. Load
 * copies the settings into the globals and points every host at the test server. UseServer then
 * picks the host and shifts the ports of the chosen server, so it has to come after Load.
 */
#include "framework/definitions/AppConst.h"

#include "engine/platform/Settings.h"
#include "framework/Util.h"
#include "helpers/SafeFile.h"

#include <stdexcept>

namespace tindlewick::AppConst {

void Load(const Settings& settings) {
  AppName = settings.Text("app.productName");
  // It names the folder of the player's data.
  if (!SafeFile::IsPlainName(AppName)) {
    throw std::invalid_argument("the setting app.productName must be a plain file name, not \"" + AppName + '"');
  }
  AppVersion = settings.Text("app.version");
  const std::string testHost = settings.Text("servers.testHost");
  // The order is that of ServerIP. LocalStab and LocalDevelop share the test host, so only the
  // ports tell them apart.
  ServersIps = {settings.Text("servers.remoteHost"), testHost, testHost};
  ServerIp = WebServerIp = ResServerIp = testHost;
  ServerPort = settings.Int("servers.socketPort");
  WebServerPort = settings.Int("servers.webPort");
  ResServerPort = settings.Int("servers.picturePort");
}

void UseServer(ServerIP choice) {
  constexpr int kTestPortOffset = 10000;
  ServerIp = WebServerIp = ServersIps.at(static_cast<std::size_t>(choice));
  if (choice == ServerIP::Remote) {
    ResServerIp = ServerIp;
    return;
  }
  // The ports are shifted in place, so a second call would shift them again. A picture port of
  // 8000 becomes 18000 for both test servers, while the other two ports move for LocalStab alone.
  ResServerPort += kTestPortOffset;
  if (choice == ServerIP::LocalStab) {
    ServerPort += kTestPortOffset;
    WebServerPort += kTestPortOffset;
  }
}

std::string ResDir() { return Util::persistentDataPath() + "GameRes/"; }
std::string DataDir() { return Util::persistentDataPath() + "GameData/"; }
std::string DownloadDir() { return Util::persistentDataPath() + "GameDownload/"; }
std::string CacheDir() { return Util::persistentDataPath() + "GameCache/"; }
std::string TempDir() { return Util::persistentDataPath() + "GameTemp/"; }

}  // namespace tindlewick::AppConst
