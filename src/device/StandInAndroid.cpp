/*
 * Plays the Android side by looking up class and method in kMethods and running a desktop
 * function. Some functions return their result directly; others send it as a JSON message through
 * Reply, which arrives after the call has returned. Arguments go by position. A further method
 * needs only a row in the table, as FindClass and Call both go by it.
 */
#include "device/StandInAndroid.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "framework/Util.h"
#include "helpers/JsonHelper.h"
#include "helpers/SafeFile.h"
#include "services/bridge/MailLink.h"
#include "services/bridge/SDKManager.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<AndroidValue>;

constexpr int kFailure = 0;
constexpr int kLargestPhotoSide = 512;
constexpr int kPhotoQuality = 95;
// Names the object that getAdvertisingIdInfo returns and is also the owner of getId in the table,
// which is how a call on that object finds its row.
constexpr std::string_view kAdvertisingInfo = "advertising id info";

// Throws std::out_of_range for a missing argument and std::bad_variant_access for one that is no
// text. Neither is a std::runtime_error, so TakePhoto lets them through to its caller.
const std::string& TextAt(const Arguments& arguments, std::size_t index) {
  return std::get<std::string>(arguments.at(index));
}

void Reply(const char* tag, int code, const std::string& data) {
  // Put together before the post, so the action holds its own text and needs nothing of the
  // caller's.
  const std::string message = JsonHelper::ToJson(Json{{"tag", tag}, {"code", code}, {"data", data}});
  Engine::I().Post([message] { SDKManager::I().AndroidToGame(message); });
}

/// The same on every start on this machine, in the usual form.
std::string AdvertisingId() {
  std::string id = Util::Md5String(Engine::I().GetSettings().Text("app.identifier") + Desktop::HardwareAddress());
  // The positions count the dashes already put in, so they must rise: 32 digits become groups of
  // 8, 4, 4, 4 and 12.
  for (const std::size_t dash : {8, 13, 18, 23}) id.insert(dash, "-");
  return id;
}

/// As a phone's camera app hands it back: square and of a handy size.
Picture Framed(const Picture& photo) {
  // A photo of 1600 by 1200 is cut to the middle 1200 by 1200, starting at x 200 and y 0, then
  // halved to 600 and to 300. One whose shorter side is at most 512 is cut but not halved.
  const int side = std::min(photo.width, photo.height);
  Picture square = photo.Cropped((photo.width - side) / 2, (photo.height - side) / 2, side, side);
  while (square.width > kLargestPhotoSide) square = square.Halved();
  return square;
}

void StorePhoto(const std::string& path) {
  const std::string file = Engine::I().GetSettings().Text("standIns.photoFile");
  if (file.empty()) throw std::runtime_error("the setting standIns.photoFile names no picture");
  const std::optional<Picture> photo = Picture::Decode(SafeFile::Read(file).value_or(""));
  if (!photo) throw std::runtime_error(file + " is no PNG or JPEG picture");
  // The result is a JPEG whatever format the source had.
  SafeFile::Write(path, Framed(*photo).EncodeJpeg(kPhotoQuality));
}

AndroidValue TakePhoto(const Arguments& arguments) {
  try {
    // The path comes from the game. The file is written before the reply, so it is there when the
    // game hears of success.
    StorePhoto(TextAt(arguments, 1));
    Reply(SDKManager::kTakePhotoTag, SDKManager::kSuccess, TextAt(arguments, 1));
  } catch (const std::runtime_error& error) {
    Log::Warning(std::string("no photo: ") + error.what());
    // The message of the error takes the place of the path as the data.
    Reply(SDKManager::kTakePhotoTag, kFailure, error.what());
  }
  return {};
}

// Only the last part of the path is kept: a/b/c.jpg is stored as Photos/c.jpg, so pictures of the
// same name share one place. The answer tells whether the source could be read.
AndroidValue SavePicToPhoto(const Arguments& arguments) {
  const fs::path picture = TextAt(arguments, 0);
  const std::optional<std::string> bytes = SafeFile::Read(picture);
  if (bytes) SafeFile::Write(Engine::I().DataFolder() / "Photos" / picture.filename(), *bytes);
  return bytes.has_value();
}

AndroidValue SendEmail(const Arguments& arguments) {
  const std::string link = MailLink(TextAt(arguments, 0), TextAt(arguments, 1), TextAt(arguments, 2));
  // The reply comes only from this callback, with the link itself as its data.
  Engine::I().GetDesktop().OpenAddress(link, [link] { Reply(SDKManager::kSendEmailTag, kFailure, link); });
  return {};
}

AndroidValue QuitGame(const Arguments&) {
  Engine::I().Quit();
  return {};
}

AndroidValue IsInstallApp(const Arguments& arguments) {
  return std::ranges::count(Engine::I().GetSettings().Texts("standIns.installedApps"), TextAt(arguments, 0)) > 0;
}

/// The text is the last argument.
AndroidValue CopyText(const Arguments& arguments) {
  // Counted from the end, so that CopyToClipBoard and ShareText can share this function. With no
  // arguments the index wraps round to a huge number and at() throws.
  Desktop::SetClipboard(TextAt(arguments, arguments.size() - 1));
  return {};
}

AndroidValue SendAdId(const Arguments&) {
  Reply(SDKManager::kAdIdTag, SDKManager::kSuccess, AdvertisingId());
  return {};
}

AndroidValue SharePic(const Arguments&) {
  Reply(SDKManager::kSharePicTag, kFailure, "the desktop has nothing to share with");
  return {};
}

AndroidValue Nothing(const Arguments&) { return {}; }

// A row of the table. The function is a plain pointer, so a lambda in a row cannot capture
// anything.
struct Method {
  std::string_view owner;
  std::string_view name;
  AndroidValue (*run)(const Arguments&);
};

using namespace AndroidClass;

// The rows with Nothing are needed too, since Call throws for a method without a row.
constexpr Method kMethods[] = {
    {kSdkManager, "SetStrictMode", Nothing},
    {kSdkManager, "SendEmail", SendEmail},
    {kSdkManager, "QuitGame", QuitGame},
    {kSdkManager, "CloseActivity", [](const Arguments&) { return AndroidValue(true); }},
    {kSdkManager, "GetSystemyLanguage", [](const Arguments&) { return AndroidValue(Desktop::SystemLanguage()); }},
    {kSdkManager, "Vibrator", Nothing},
    {kSdkManager, "IsInstallApp", IsInstallApp},
    {kSdkManager, "TakePhoto", TakePhoto},
    {kSdkManager, "CopyToClipBoard", CopyText},
    {kSdkManager, "GetGoogleAdId", SendAdId},
    {kSdkManager, "GetMacaddr", [](const Arguments&) { return AndroidValue(Desktop::HardwareAddress()); }},
    {kSdkManager, "SavePicToPhoto", SavePicToPhoto},
    {kSdkManager, "ShareText", CopyText},
    {kSdkManager, "SharePic", SharePic},
    {kCrashHandler, "init", Nothing},
    {kCrashHandler, "crashTest",
     [](const Arguments& info) -> AndroidValue { throw std::runtime_error(TextAt(info, 0)); }},
    {kAdvertisingIdClient, "getAdvertisingIdInfo",
     [](const Arguments&) { return AndroidValue(AndroidRef{std::string(kAdvertisingInfo)}); }},
    {kAdvertisingInfo, "getId", [](const Arguments&) { return AndroidValue(AdvertisingId()); }},
};

}  // namespace

AndroidRef StandInAndroid::FindClass(std::string_view name) {
  // A class exists as soon as one row names it as owner.
  if (std::ranges::count(kMethods, name, &Method::owner) > 0) return {std::string(name)};
  throw std::runtime_error(fmt::format("the Android side has no class {}", name));
}

AndroidValue StandInAndroid::Call(const AndroidRef& target, std::string_view method, const Arguments& arguments) {
  for (const Method& known : kMethods) {
    // The target's name may be that of a class or of an object such as the advertising info; both
    // are matched alike.
    if (known.owner == target.name && known.name == method) return known.run(arguments);
  }
  throw std::runtime_error(fmt::format("{} has no method {}", target.name, method));
}

void StandInAndroid::Request(Answer answer) {
  // The id is worked out when the post runs, not during the request.
  Engine::I().Post([answer = std::move(answer)] { answer(AdvertisingId(), /*trackingEnabled=*/false, ""); });
}

}  // namespace tindlewick
