#pragma once

#include "data/cloud/CloudListeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "scenes/popups/SyncConflictPopup.h"

namespace tindlewick {

/// The first scene of the scene-based game: makes sure there is a balance, counts starts, tells the analytics how long
/// the player was away, and holds a loader until the cloud save has the player's data. Then its button leads to the
/// choice of machine.
class StartScreen : public Component, public IPlayerDataWaiter {
 public:
  /// The live screen, empty once the scene is left.
  static StartScreen* instance() { return _instance; }

  bool IsWaitingForPlayerData() const override { return waitingForPlayerData; }
  void PlayerDataLoaded() override;
  void HideLoader();
  void ShowLoader();
  void StartButtonPressed();
  void FacebookLoginButtonPressed();
  void FBLoginCallback(bool success);

  /// Applies the stored sound and music switches; the music's wins for the music.
  static void UpdateSoundSettings();
  /// Sends one event for the time since the last start, and stores this start.
  static void TrackNotificationsEvents();

  Handle<Node> startButton;
  Handle<Node> playerDataLoader;
  Handle<Node> facebookSyncHolder;
  Handle<Node> loginBubble;
  /// Handed to the cloud save, which shows it.
  Handle<SyncConflictPopup> syncConflictPopup;
  bool waitingForPlayerData = false;
  bool waitForInternetConnection = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  static void InitAdjust();
  /// Reads the menu's and the tables' scenes ahead.
  Routine PrepareScenes();

  static inline Handle<StartScreen> _instance;

  TEMPLATE_FIELDS(StartScreen, Component, startButton, playerDataLoader, facebookSyncHolder, loginBubble,
                  syncConflictPopup, StartButtonPressed, FacebookLoginButtonPressed)
};

}  // namespace tindlewick
