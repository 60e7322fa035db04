/*
 * Builds folders, links and server addresses as strings, anew at each call. Nothing is cached, so
 * a result follows the hosts, ports and names that AppConst holds at that moment, and one kept
 * from before AppConst::UseServer can name another server. Paths hang below the AppConst folders,
 * links come from the settings, and server addresses start from Base.
 */
#include "framework/definitions/ProjectDefine.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/http/HttpForm.h"
#include "engine/platform/Settings.h"
#include "framework/definitions/AppConst.h"

namespace tindlewick::ProjectDefine {
namespace {

// The name is the part behind the prefix: "terms" reads the setting "links.terms".
std::string Link(const std::string& name) { return Engine::I().GetSettings().Text("links." + name); }

// Ends without a slash, so each path put behind it brings its own leading one.
std::string Base(const std::string& host, int port) { return fmt::format("http://{}:{}", host, port); }

std::string PictureServer() { return Base(AppConst::ResServerIp, AppConst::ResServerPort); }

}  // namespace

// Relies on TempDir ending in a slash, as nothing is put between the two parts.
std::string CapturePath() { return AppConst::TempDir() + "Capture/"; }
std::string LogPath() { return AppConst::TempDir() + "Log/"; }
std::string HeadPicLocalCacheDir() { return AppConst::CacheDir() + "HeadPicCache/"; }
std::string GameTempTextureDir() { return AppConst::TempDir() + "GameTempTexturePath/"; }

std::string supportEmail() { return Link("supportEmail"); }
std::string AppMarkHttpUrl() { return Link("storePage"); }
std::string AppMarkAppUrl() { return Link("storeApp"); }
std::string RecommonAppMarkUrl() { return Link("storeMoreGames"); }
std::string TermHttpUrl() { return Link("terms"); }
std::string PolicyHttpUrl() { return Link("privacy"); }
// The picture is found by the app's name: an AppName of Foo asks for /AppIcon/Foo.png.
std::string AppIconUrl() { return Link("icons") + "/AppIcon/" + AppConst::AppName + ".png"; }

// The address from the settings is put in as it stands: it is no format, and a brace in it is a brace.
std::string InstallTrackUrl(std::string_view appId, std::string_view ifa, std::string_view os) {
  // AppleStore and None leave here, before the setting is read.
  if (AppConst::Channel != GameChannel::Amazon && AppConst::Channel != GameChannel::Google) return {};
  // Each value is escaped by itself, so that an "&" or "=" inside it cannot split the query.
  return Link("installTracking") + "/Tracking/Postback?appId=" + HttpForm::Escape(appId) +
         "&ifa=" + HttpForm::Escape(ifa) + "&os=" + HttpForm::Escape(os);
}

// The level only decides about the prefix: 1 and 5 both give "VIP ", and 0 gives none.
std::string supportTitle(int vipLevel, std::string_view deviceModel, std::string_view gameId) {
  return fmt::format("{}Feedback From {} Google [{}] {} {}", vipLevel != 0 ? "VIP " : "", AppConst::AppName,
                     deviceModel, AppConst::AppVersion, gameId);
}

std::string UploadHeadPicUrl() { return PictureServer() + "/uploadpic"; }
// Ends in a slash, unlike the upload address, so that a name can be put right behind it.
std::string DownloadHeadPicUrl() { return PictureServer() + "/downloadpic/"; }
std::string UploadGameFileUrl() { return PictureServer() + "/upLoadGameFile"; }
std::string DownloadGameFileUrl() { return PictureServer() + "/downloadGameFile/"; }

std::string HttpWebUrlPrefix() { return Base(AppConst::WebServerIp, AppConst::WebServerPort); }

// The socket server's host answers this one, on the web server's port.
std::string CheckVersionUrl() {
  return Base(AppConst::ServerIp, AppConst::WebServerPort) +
         "/Info/ApkLastVersion?chanel=" + EnumName(AppConst::Channel);
}

}  // namespace tindlewick::ProjectDefine
