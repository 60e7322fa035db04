#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/cloud/CloudListeners.h"
#include "data/cloud/ICloudService.h"
#include "framework/singletons/SigletonComponent.h"

namespace tindlewick {

class Texture;

/// Copies the scene front end's stored settings into one record of the cloud service and back, and asks the player
/// which to keep when the device and the cloud disagree. It also knows the service's clock, for the gift and pack
/// timers. The first scene places it, and it stays across scenes.
///
/// Everything but the clock needs a login, which the game as shipped never makes: then every upload returns at once
/// and the player's data stays on the device.
class PlayFabHandler : public SigletonComponent<PlayFabHandler> {
 public:
  enum class dataType { Integer, String, Float };

  /// The social-network login of the service. The callback hears whether it succeeded.
  void LoginWithFacebook(Delegate<void(bool)> callback = nullptr);
  void LogoutPlayfab();
  void LogoutFacebook();

  /// Uploads the settings, when logged in and no conflict waits for the player.
  void SaveDataToCloud();
  /// Fetches the service's clock and the cloud record, when the service has a login.
  void LoadFromCloud();
  /// The local clock, corrected by the service's once that is known.
  DateTime GetRealTime() const;

  /// The player's two answers to the conflict popup.
  void ResolveConlictUseLocalSave();
  void ResolveConlictUseCloudSave();

  /// Sends the signed stats request to the configured address.
  void SendUserData(const std::string& firstName, const std::string& lastName, const std::string& facebookId,
                    const std::string& email);
  /// For the social network, which hides the game while it shows its own screens.
  void OnGameShown(bool isGameShown);

  /// The settings to upload, in their order, with their values as texts.
  std::vector<std::pair<std::string, std::string>> GatherData() const;
  /// The "data" entry of the cloud record: key, "§", value and "#" for each.
  std::string JoinData(const std::vector<std::pair<std::string, std::string>>& entries) const;

  /// The screens set themselves here when they are created.
  Listener<ISyncConflictView> conflictPopup;
  Listener<IPlayerDataWaiter> startScreen;

  std::vector<int> scrollRectIDs{0};
  std::string dividerDataSet = "#";
  std::string dividerKeyValue = "§";
  std::string generalDataKey = "data";
  std::vector<std::string> dataKeysWithStringType{
      "PrivacyConsentGiven",  "giftCountdownStartTime", "lastStartupDateTime",    "firstStartupDateTime", "coins",
      "starterPackStartDate", "expertPackStartDate",    "highrollerPackStartDate"};
  std::vector<std::string> dataKeysWithFloatType;

  bool waitForInternetConnection = false;
  bool isLoading = false;
  bool loadedFromCloudThisSession = false;
  /// Local UTC less the service's, in seconds; the largest double while it is not known.
  double timeOffset = std::numeric_limits<double>::max();
  bool isLoggedIn = false;
  bool isFetchingTime = false;
  bool hasConflictToResolve = false;
  std::optional<std::string> playFabID;

  // Kept for the social network's profile; nothing in the game reads them.
  std::string email;
  std::string fbid;
  std::string facebookName;
  std::shared_ptr<const Texture> profilePic;
  bool willSendUserDataForTracking = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Login();
  void LoginSucceeded(const std::string& playerId);
  void LoginFailed(const std::string& errorReport);
  void SkipLogin();
  void ReportPlayerDataLoaded();
  void FetchTime();
  void FetchUserData();
  void ReceiveUserData(const ICloudService::UserData& result);
  void OpenConflict(const ICloudService::UserData& result);
  /// Stores what the record holds. A balance that is not a number leaves the device's.
  void ApplyCloudData(const ICloudService::UserData& result);
  /// The entries of a "data" text; those without a key are left out.
  std::vector<std::pair<std::string, std::string>> SplitData(std::string_view text) const;
  Routine SendStats(std::string url);
  dataType TypeOf(const std::string& key) const;

  Delegate<void(bool)> loginFinishedCallback;
  std::optional<ICloudService::UserData> currentResult;

  TEMPLATE_FIELDS(PlayFabHandler, Component, scrollRectIDs)
};

}  // namespace tindlewick
