#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/definitions/AppConst.h"
#include "framework/log/MyLogLevel.h"

namespace tindlewick {

/// Boots the panel front end: configures the app from the settings under "boot", starts the managers, and opens the
/// loading screen and the level map.
class StartMain : public Component {
 public:
  /// Throws for a setting that names no known value.
  StartMain();

  /// Sends the install postback once the device has told its advertising id.
  static void CheckNeedSendAdsTrack();
  /// Gives a player without a game id a name and a picture.
  static void Register();
  static void OnRegiserCallback(bool ok, const std::string& reply);
  static std::string RandomName();
  static std::string RandomHeadPic();
  static void DebugModeInit() {}

  ServerIP serverIp;
  GameChannel channel;
  MyLogLevel logLevel;
  /// Wipes all stored data at every start.
  bool isClearnData;
  bool isOpenLevel;
  bool debugMode;
  bool isBundleModel;
  bool isUpdateModel;
  bool isOpenHeartBet;
  bool jumpGreenTourguide = false;
  bool isExportExcel = false;

 protected:
  void OnStart() override;

 private:
  void Configure() const;
  void InitData() const;
  void InitManager() const;
  static void InitTableDataManager();
  static void InitPlayer();
  static void StartGame();
  /// Tells the player, in a tip, when progress stops reaching the disk and when it does again.
  static void TellOfSaving(bool failing);
};

}  // namespace tindlewick
