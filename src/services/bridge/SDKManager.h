#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/singletons/SingleObject.h"
#include "services/sdk/IAndroidSide.h"

namespace tindlewick {

/// The one door to the Android side of the app: calls go in by name, and answers come back as tagged messages.
/// Off Android, and before `Init`, an operation does nothing unless it says otherwise.
class SDKManager : public SingleObject<SDKManager> {
 public:
  /// Gets the code and the payload of a message.
  using MessageHandler = Delegate<void(int code, const std::string& data)>;
  /// Gets the id of a scheduled notification, in decimal.
  using RegistCallback = Delegate<void(const std::string& id)>;

  static constexpr int kSuccess = 1;
  static constexpr const char* kTakePhotoTag = "takephoto";
  static constexpr const char* kAdIdTag = "getadid";
  static constexpr const char* kSharePicTag = "sharePic";
  static constexpr const char* kShareLinkTag = "ShareLink";
  static constexpr const char* kSendEmailTag = "SendEmail";

  /// Also cancels every notification of the last run.
  void Init();
  void InitSdkManager() { Call("SetStrictMode"); }
  void SetExceptionHandler(const std::string& infoSavePath);
  void TestException(const std::string& info);

  // Messages.

  /// Takes the place of the tag's handler.
  void AddEvent(const std::string& tag, MessageHandler callback);
  void RemoveEvent(const std::string& tag) { _sdkEvents.erase(tag); }
  /// Takes {"tag": ..., "code": ..., "data": ...} from the Android side.
  void AndroidToGame(const std::string& json);

  // The device.

  /// On iOS it opens a mail link. `onFailure` runs when no mail program could take it: on Android once the answer
  /// under kSendEmailTag reports so.
  void SendEmail(const std::string& emailto, const std::string& title, const std::string& content,
                 Delegate<void()> onFailure = {});
  /// Saves the stored settings and quits, on any platform.
  void QuitGame();
  /// True elsewhere.
  bool CloseActivity(const std::string& name);
  /// As in "en-US", on any platform.
  std::string GetSystemLanguage();
  void Vibrate(float time) { Call("Vibrator", {time}); }
  bool IsInstallApp(const std::string& packageName);
  /// The callback runs once the photo is stored under that path, and never when there is none.
  void TakePhoto(int type, const std::string& fileName, Action callback);
  /// Also in the editor.
  void CopyToClipBoard(const std::string& data);
  /// Answered under kAdIdTag.
  void GetDevicedAdId() { Call("GetGoogleAdId"); }
  /// Also on a desktop.
  std::string GetMacAddr();
  /// True elsewhere.
  bool SavePicToDICM(const std::string& picPath);
  void ShareText(const std::string& title, const std::string& text) { Call("ShareText", {title, text}); }
  /// Answered under kSharePicTag.
  void SharePic(const std::string& picPath, const std::string& title, const std::string& text) {
    Call("SharePic", {picPath, title, text});
  }

  // Notifications, in `time` seconds. These need Android, but not `Init`.

  void Notification(int time, const std::string& title, const std::string& content,
                    const RegistCallback& onRegistCallback = {});
  /// With the game's own background.
  void CustomNotification(int time, const std::string& title, const std::string& content,
                          const RegistCallback& onRegistCallback = {});
  void RemoveAllNotifiCation();

 protected:
  void OnCreate() override { AddEvent(kTakePhotoTag, {this, &SDKManager::DoReciveTakePhotoMessage}); }

 private:
  void StartAndroidSide();
  AndroidValue Call(std::string_view method, const std::vector<AndroidValue>& arguments = {});
  void DoReciveTakePhotoMessage(int code, const std::string& data);
  void OnAndroidNotificationCallback(int id);

  /// Bound on Android only.
  std::optional<AndroidRef> sdkManager;
  std::map<std::string, MessageHandler> _sdkEvents;
  Action _onTakePhoto;
};

}  // namespace tindlewick
