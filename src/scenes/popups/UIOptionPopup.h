#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "scenes/popups/ClosingPopup.h"
#include "scenes/popups/UIShopPopup.h"

namespace tindlewick {

/// The settings of the scene-based game: card speed, sound, music, reminders, haptics and the trainer, each in effect
/// at once, and the links to consent, the shop, feedback, the social pages and the social login.
class UIOptionPopup : public ClosingPopup {
 public:
  void Show(Action updateCash = {}) override { Show(std::move(updateCash), {}); }
  /// `updateLoginState` may be empty.
  void Show(Action updateCash, Action updateLoginState);
  /// Sets every switch from the stored settings, silently.
  void Refresh();
  /// Asks the cloud save to save.
  void Hide() override;
  void SpeedToggleChanged();
  void SoundToggleChanged(bool value);
  void AmbientToggleChanged(bool value);
  void NotificationsToggleChanged(bool value);
  void HapticsToggleChanged(bool value);
  void TrainerToggleChanged(bool value);
  void DebugToggleChanged(bool value);
  void ConsentButtonPressed();
  void GetMoreCoinsButtonPressed();
  void SendFeedbackButtonPressed();
  void TwitterButtonPressed();
  void FacebookButtonPressed();
  void FacebookLoginButtonPressed();
  void FBLoginComplete(bool success);
  void FacebookLogoutButtonPressed();
  void DebugStartPack();
  void DebugExpertPack();
  void DebugHighrollerPack();

  static void UpdateSoundSettings();
  static void RescheduleNotifications();
  static void CancelNotifications();
  /// Form-style escaping, with every space as "%20".
  static std::string MyEscapeURL(std::string_view text);

  Handle<Node> speedToggleGfx1;
  Handle<Node> speedToggleGfx2;
  Handle<Node> speedToggleGfx3;
  Handle<Toggle> soundToggle;
  Handle<Toggle> ambientToggle;
  Handle<Toggle> notificationsToggle;
  Handle<Toggle> trainerToggle;
  Handle<Toggle> hapticsToggle;
  Handle<Node> hapticsToggleHolder;
  Handle<Node> buttonHolder;
  Handle<Node> buttonHolderEU;
  Handle<Button> facebookLoginButton;
  Handle<Node> facebookLogoutButton;
  Handle<UIShopPopup> shopPopup;
  Handle<Toggle> debugToggle;
  Handle<Node> debugSubText;
  Handle<Node> debugStarterButton;
  Handle<Node> debugExpertButton;
  Handle<Node> debugHighrollerButton;
  bool playButtonSound = true;

 protected:
  void OnCreate() override;

 private:
  void ButtonSound() const;
  void ShowLoginButtons(bool loggedIn);

  Action updateLoginState;

  TEMPLATE_FIELDS(UIOptionPopup, Component, speedToggleGfx1, speedToggleGfx2, speedToggleGfx3, soundToggle,
                  ambientToggle, notificationsToggle, trainerToggle, hapticsToggle, hapticsToggleHolder, buttonHolder,
                  buttonHolderEU, facebookLoginButton, facebookLogoutButton, shopPopup, debugToggle, debugSubText,
                  debugStarterButton, debugExpertButton, debugHighrollerButton, CloseButtonPressed, SpeedToggleChanged,
                  SoundToggleChanged, AmbientToggleChanged, NotificationsToggleChanged, HapticsToggleChanged,
                  TrainerToggleChanged, DebugToggleChanged, ConsentButtonPressed, GetMoreCoinsButtonPressed,
                  SendFeedbackButtonPressed, TwitterButtonPressed, FacebookButtonPressed, FacebookLoginButtonPressed,
                  FacebookLogoutButtonPressed, DebugStartPack, DebugExpertPack, DebugHighrollerPack)
};

}  // namespace tindlewick
