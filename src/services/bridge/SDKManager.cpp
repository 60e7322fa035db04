/*
 * Carries calls to the Android side and its answers back to the game. Init binds the Java class;
 * after that Call passes a method's name and arguments on, and yields an empty value while nothing
 * is bound. Answers that come later arrive as JSON in AndroidToGame, which finds the handler by
 * the message's tag, so a handler has to be registered before the call it answers. Notifications
 * go through their own SDK and do not need the binding.
 */
#include "services/bridge/SDKManager.h"

#include "engine/platform/Desktop.h"
#include "engine/platform/Settings.h"
#include "framework/Util.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/extensions/JsonExtend.h"
#include "services/bridge/MailLink.h"
#include "services/common/CheckedJson.h"
#include "services/notifications/NotificationManger.h"
#include "services/sdk/IChannelNotificationSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

struct Message {
  std::string tag;
  int code;
  std::string data;
};

// Throws JsonError for anything but an object, which ReadWith in AndroidToGame turns into no
// message. A missing tag or data reads as empty text.
Message ReadMessage(const Json& json) {
  if (!json.is_object()) throw JsonError("wanted: an object");
  return {JsonExtend::GetString(json, "tag").value_or(""), JsonExtend::GetInt(json, "code"),
          JsonExtend::GetString(json, "data").value_or("")};
}

template <class T>
T ResultOr(const AndroidValue& result, T fallback) {
  // Null when the result holds another type than T, so the fallback must have exactly the type
  // that the Java method returns.
  const T* const value = std::get_if<T>(&result);
  return value ? *value : fallback;
}

bool IsAndroid() { return Engine::I().IsAndroid(); }
IAndroidSide& Android() { return *Sdks::I().android; }
IChannelNotificationSdk& Notifications() { return *Sdks::I().channelNotifications; }

void CallCrashHandler(std::string_view method, const std::string& argument) {
  Android().Call(Android().FindClass(AndroidClass::kCrashHandler), method, {argument});
}

// The delay is added in UTC and only then made local, so a change of the clocks in between does
// not alter it: a time of 3600 fires one hour from now.
ChannelNotification PlainNotification(int time, const std::string& title, const std::string& content) {
  return {.title = title,
          .text = content,
          .smallIcon = "icon_small",
          .largeIcon = "icon_large",
          .fireTime = DateTime::UtcNow().ClampedAdd(std::chrono::seconds(time)).ToLocalTime(),
          .autoCancel = true};
}

void Send(const ChannelNotification& notification, const SDKManager::RegistCallback& onRegistCallback) {
  // Off Android the callback does not run either.
  if (!IsAndroid()) return;
  const int id = Notifications().Send(notification, Engine::I().GetSettings().Text("app.identifier"));
  onRegistCallback(std::to_string(id));
}

}  // namespace

void SDKManager::Init() {
  // The crash handler goes in first, so it is in place while the rest starts.
  if (AppConfigs::CollectCrashInfo) SetExceptionHandler(ProjectDefine::LogPath());
  try {
    if (IsAndroid()) StartAndroidSide();
  } catch (const std::exception& error) {
    Util::LogException(error);
  }
  // Outside the try, so it is subscribed even when the start above has failed.
  Notifications().onReceived.Add(this, &SDKManager::OnAndroidNotificationCallback);
}

void SDKManager::StartAndroidSide() {
  sdkManager = Android().FindClass(AndroidClass::kSdkManager);
  Util::LogWarning("Android java class is init finish");
  // Needs sdkManager to be bound already, or Call would drop it silently.
  InitSdkManager();
  Notifications().Initialize();
  // The stored list goes too, or a cancelled reminder would be refused as a repeat when it is asked for again.
  NotificationManger::SetNotificationData("");
  Notifications().CancelAllScheduled();
  Notifications().CancelAllDisplayed();
}

void SDKManager::SetExceptionHandler(const std::string& infoSavePath) {
  if (!IsAndroid()) return;
  // Caught here, so that a failing crash handler does not keep Init from going on.
  try {
    CallCrashHandler("init", infoSavePath);
    Util::LogWarning("SetExceptionHandler succeed!");
  } catch (const std::exception& error) {
    Util::LogWarning(error.what());
  }
}

void SDKManager::TestException(const std::string& info) {
  if (IsAndroid()) CallCrashHandler("crashTest", info);
}

AndroidValue SDKManager::Call(std::string_view method, const std::vector<AndroidValue>& arguments) {
  if (!sdkManager) return {};
  return Android().Call(*sdkManager, method, arguments);
}

void SDKManager::AddEvent(const std::string& tag, MessageHandler callback) {
  // An empty callback is ignored and leaves the tag's present handler in place.
  if (callback) _sdkEvents[tag] = std::move(callback);
}

// With {"tag": "takephoto", "code": 1, "data": ""} it runs DoReciveTakePhotoMessage, which then
// runs the stored photo callback. A message whose tag has no handler is dropped.
void SDKManager::AndroidToGame(const std::string& json) {
  Util::LogWarning(json);
  if (json.empty()) return;
  const std::optional<Message> message = CheckedJson::ReadWith(json, "a message of the Android side", ReadMessage);
  if (!message) return;
  if (const auto handler = _sdkEvents.find(message->tag); handler != _sdkEvents.end()) {
    handler->second(message->code, message->data);
  }
}

void SDKManager::SendEmail(const std::string& emailto, const std::string& title, const std::string& content,
                           Delegate<void()> onFailure) {
  if (Engine::I().GetPlatform() == Platform::iOS) {
    Engine::I().GetDesktop().OpenAddress(MailLink(emailto, title, content), std::move(onFailure));
  } else if (sdkManager) {
    // Always replaced, so that an earlier mail's caller hears nothing of this one.
    AddEvent(kSendEmailTag, [onFailure](int code, const std::string&) {
      // Code 1 leaves onFailure alone; any other code, such as 0, runs it.
      if (code != kSuccess) onFailure();
    });
    Call("SendEmail", {emailto, title, content});
  } else {
    Util::LogWarning("android email class dont init");
  }
}

void SDKManager::QuitGame() {
  // Saved before either way of quitting, since the process may end right after.
  Engine::I().Stored().Save();
  if (!sdkManager) return Engine::I().Quit();
  Call("QuitGame");
}

bool SDKManager::CloseActivity(const std::string& name) { return ResultOr(Call("CloseActivity", {name}), true); }

std::string SDKManager::GetSystemLanguage() { return ResultOr(Call("GetSystemyLanguage"), Desktop::SystemLanguage()); }

bool SDKManager::IsInstallApp(const std::string& packageName) {
  return ResultOr(Call("IsInstallApp", {packageName}), false);
}

void SDKManager::TakePhoto(int type, const std::string& fileName, Action callback) {
  if (!sdkManager) return;
  // Stored before the call, so that the answer finds it. There is one slot: a second photo request
  // replaces the callback of the first.
  _onTakePhoto = std::move(callback);
  Call("TakePhoto", {type, fileName});
}

void SDKManager::DoReciveTakePhotoMessage(int code, const std::string&) {
  if (code == kSuccess) _onTakePhoto();
}

void SDKManager::CopyToClipBoard(const std::string& data) {
  if (Engine::I().GetPlatform() == Platform::Editor) return Desktop::SetClipboard(data);
  Call("CopyToClipBoard", {data});
}

std::string SDKManager::GetMacAddr() {
  return Engine::I().IsMobile() ? ResultOr(Call("GetMacaddr"), std::string()) : Desktop::HardwareAddress();
}

bool SDKManager::SavePicToDICM(const std::string& picPath) {
  try {
    // True when unbound; an exception from the call gives false.
    return ResultOr(Call("SavePicToPhoto", {picPath, AppConst::AppName}), true);
  } catch (const std::exception& error) {
    Util::LogException(error);
    return false;
  }
}

void SDKManager::Notification(int time, const std::string& title, const std::string& content,
                              const RegistCallback& onRegistCallback) {
  Send(PlainNotification(time, title, content), onRegistCallback);
}

void SDKManager::CustomNotification(int time, const std::string& title, const std::string& content,
                                    const RegistCallback& onRegistCallback) {
  ChannelNotification notification = PlainNotification(time, title, content);
  notification.background = "plane_background";
  notification.notificationType = 1;
  Send(notification, onRegistCallback);
}

void SDKManager::RemoveAllNotifiCation() {
  // Those already displayed stay.
  if (IsAndroid()) Notifications().CancelAllScheduled();
}

// The player is in the game already, so the reminder need not stay in the tray.
void SDKManager::OnAndroidNotificationCallback(int id) {
  if (IsAndroid() && Notifications().Status(id) == NotificationStatus::Delivered) Notifications().Cancel(id);
}

}  // namespace tindlewick
