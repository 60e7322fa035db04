/*
 * Ties the switches of the options popup to the stored settings. Show lays the popup out for the
 * consent region, the login state and the haptics support, then lets Refresh set the switches;
 * from there each handler writes its own setting. The shared guard is playButtonSound: it is off
 * while Refresh moves the switches, so that handlers can tell this from a press. The social login
 * answers through a callback, with its button locked until then. Closing the popup asks for a
 * cloud save.
 */
#include "scenes/popups/UIOptionPopup.h"

#include "data/PlayerPrefKeys.h"
#include "data/cloud/PlayFabHandler.h"
#include "engine/Engine.h"
#include "engine/http/HttpForm.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/templates/Bindings.h"
#include "scenes/SceneSound.h"
#include "scenes/game/GameCore.h"
#include "scenes/menus/ModeSelection.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/popups/InScene.h"
#include "scenes/popups/UINoticePopup.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/platform/MGF.h"
#include "services/tools/HapticFeedbackController.h"

namespace tindlewick {
namespace {

namespace Keys = PlayerPrefKeys;

constexpr char kReminderTitle[] = "Tindlewick";
constexpr char kGiftReminderText[] = "Claim your FREE coin bonus!";
constexpr int kGiftReminderId = 0;
constexpr int kLastReturnReminderId = 7;

bool IsLoggedIn() {
  const PlayFabHandler* cloud = PlayFabHandler::instance();
  return cloud && cloud->isLoggedIn;
}

void Open(const std::string& address) { SceneLinks::Open(address); }

}  // namespace

// The shop is found in the scene when none is named.
void UIOptionPopup::OnCreate() { RequireBindings(*this, {"shopPopup"}); }

void UIOptionPopup::ButtonSound() const {
  if (playButtonSound) SceneSound::Button();
}

void UIOptionPopup::Show(Action updateCash_, Action updateLoginState_) {
  updateLoginState = std::move(updateLoginState_);
  ScenePopup::Show(std::move(updateCash_));
  const PrivacyConsentHandler* consent = PrivacyConsentHandler::instance();
  // Without a consent handler the player counts as outside the EU. Exactly one of the two button
  // holders shows.
  const bool withinEU = consent && consent->userWithinEU;
  buttonHolder->SetActive(!withinEU);
  buttonHolderEU->SetActive(withinEU);
  ShowLoginButtons(IsLoggedIn());
  // Without a network the login button cannot be pressed, though it is not hidden for that.
  facebookLoginButton->interactable = Engine::I().GetDesktop().Network() != Reachability::None;
  const HapticFeedbackController* haptics = HapticFeedbackController::instance();
  if (!haptics || !haptics->IsSupported()) hapticsToggleHolder->SetActive(false);
  Refresh();
  for (Node* node :
       {debugSubText.Get(), debugStarterButton.Get(), debugExpertButton.Get(), debugHighrollerButton.Get()}) {
    node->SetActive(false);
  }
  debugToggle->GetNode()->SetActive(false);
}

void UIOptionPopup::ShowLoginButtons(bool loggedIn) {
  facebookLoginButton->GetNode()->SetActive(!loggedIn);
  facebookLogoutButton->SetActive(loggedIn);
}

void UIOptionPopup::Refresh() {
  // Setting a switch may call its handler. With the flag off the handlers make no sound, and those
  // for notifications, haptics and the trainer return at once; otherwise opening the popup with
  // reminders off could report them as just turned off.
  playButtonSound = false;
  const int speed = Stored().GetInt(Keys::GameSpeed);
  speedToggleGfx1->SetActive(speed == 1);
  // A stored speed outside 1 to 3 counts as 2.
  speedToggleGfx2->SetActive(speed != 1 && speed != 3);
  speedToggleGfx3->SetActive(speed == 3);
  soundToggle->SetOn(Stored().GetInt(Keys::IsSoundOn) != 0);
  ambientToggle->SetOn(Stored().GetInt(Keys::IsAmbientOn) != 0);
  notificationsToggle->SetOn(Stored().GetInt(Keys::ShowNotifications) != 0);
  trainerToggle->SetOn(Stored().GetInt(Keys::TrainerActive) != 0);
  // This setting is stored the other way round: 1 means that haptics are off, so the switch is on
  // for any other value.
  hapticsToggle->SetOn(Stored().GetInt(Keys::HapticsDeactive) != 1);
  playButtonSound = true;
}

void UIOptionPopup::Hide() {
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->SaveDataToCloud();
  ScenePopup::Hide();
}

void UIOptionPopup::SpeedToggleChanged() {
  speedToggleGfx1->SetActive(false);
  speedToggleGfx2->SetActive(false);
  speedToggleGfx3->SetActive(false);
  ButtonSound();
  const int speed = Stored().GetInt(Keys::GameSpeed);
  // The speeds go round 1, 2, 3 and back to 1. Any other stored value is treated as 2, as in
  // Refresh, and so moves on to 3.
  const int next = speed == 3 ? 1 : speed == 1 ? 2 : 3;
  Stored().SetInt(Keys::GameSpeed, next);
  (next == 1 ? speedToggleGfx1 : next == 2 ? speedToggleGfx2 : speedToggleGfx3)->SetActive(true);
}

void UIOptionPopup::SoundToggleChanged(bool value) {
  ButtonSound();
  Stored().SetInt(Keys::IsSoundOn, value ? 1 : 0);
  // The volumes are read back from the stored settings, so the new value must be stored before
  // this call.
  UpdateSoundSettings();
}

void UIOptionPopup::AmbientToggleChanged(bool value) {
  ButtonSound();
  Stored().SetInt(Keys::IsAmbientOn, value ? 1 : 0);
  UpdateSoundSettings();
}

void UIOptionPopup::UpdateSoundSettings() {
  SceneSound::SetVolumes(Stored().GetInt(Keys::IsSoundOn) == 1, Stored().GetInt(Keys::IsAmbientOn) == 1);
}

void UIOptionPopup::NotificationsToggleChanged(bool value) {
  if (!playButtonSound) return;
  ButtonSound();
  Stored().SetInt(Keys::ShowNotifications, value ? 1 : 0);
  if (value) return RescheduleNotifications();
  MGF::analytics.TrackEvent(AnalyticsHandlerAdjust::NOTIFICATIONS_OPTIONS_OFF);
  CancelNotifications();
}

void UIOptionPopup::RescheduleNotifications() {
  // Old reminders go first, so that repeated calls do not pile them up. The gift reminder is then
  // set to come after the wait that is still left.
  CancelNotifications();
  ModeSelection::SetLocalNotifications();
  MGF::notifications.ScheduleNotification(kReminderTitle, kGiftReminderText, kGiftReminderId,
                                          CoinGift::GetInstance().GetRemainingSeconds());
}

void UIOptionPopup::CancelNotifications() {
  // Covers the ids 0 to 7, both included; a reminder with an id outside them would stay scheduled.
  for (int id = kGiftReminderId; id <= kLastReturnReminderId; ++id) MGF::notifications.CancelNotification(id);
}

void UIOptionPopup::HapticsToggleChanged(bool value) {
  if (!playButtonSound) return;
  ButtonSound();
  Stored().SetInt(Keys::HapticsDeactive, value ? 0 : 1);
}

void UIOptionPopup::TrainerToggleChanged(bool value) {
  if (!playButtonSound) return;
  ButtonSound();
  Stored().SetInt(Keys::TrainerActive, value ? 1 : 0);
  // Both settings are written on a change, as opposites: on stores 1 and 0, off stores 0 and 1.
  // The table is told only after both are in place.
  Stored().SetInt(Keys::PlayerTurnedTrainerOff, value ? 0 : 1);
  if (const TableCore* table = World::I().FindComponent<TableCore>()) table->PrepareTrainer();
}

void UIOptionPopup::DebugToggleChanged(bool value) { Stored().SetInt(Keys::Debugmode, value ? 1 : 0); }

void UIOptionPopup::ConsentButtonPressed() {
  if (PrivacyConsentHandler* consent = PrivacyConsentHandler::instance()) consent->ShowConsentPopup();
}

void UIOptionPopup::GetMoreCoinsButtonPressed() {
  ButtonSound();
  if (UIShopPopup* shop = InScene(shopPopup)) shop->Show(updateCash);
  Hide();
}

std::string UIOptionPopup::MyEscapeURL(std::string_view text) {
  std::string escaped = HttpForm::Escape(text);
  // Form escaping writes a space as a plus and a real plus as %2B, so a plus left here stands for
  // a space. For example, "a b+c" becomes a+b%2Bc and then a%20b%2Bc. In a mail link the plus
  // signs could otherwise show up in the text as they are.
  for (std::size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at)) {
    escaped.replace(at, 1, "%20");
  }
  return escaped;
}

void UIOptionPopup::SendFeedbackButtonPressed() {
  ButtonSound();
  std::string body = "\n\n-------------------------------\nDevice Info:\n" + Engine::I().DeviceModel() + " | " +
                     Engine::I().GetSettings().Text("app.platform");
  if (const PlayFabHandler* cloud = PlayFabHandler::instance(); cloud && cloud->isLoggedIn && cloud->playFabID) {
    body += " | " + *cloud->playFabID;
  }
  body += "\n-------------------------------";
  Open("mailto:" + Engine::I().GetSettings().Text("links.supportEmail") +
       "?subject=" + MyEscapeURL("Tindlewick Feedback") + "&body=" + MyEscapeURL(body));
}

void UIOptionPopup::TwitterButtonPressed() {
  ButtonSound();
  Open(Engine::I().GetSettings().Text("links.shortMessagePage"));
}

void UIOptionPopup::FacebookButtonPressed() {
  ButtonSound();
  Open(Engine::I().GetSettings().Text("links.socialPage"));
}

void UIOptionPopup::FacebookLoginButtonPressed() {
  ShowLoginButtons(false);
  // The lock prevents a second login while the first is under way; FBLoginComplete lifts it on
  // success and on failure alike.
  facebookLoginButton->interactable = false;
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) {
    cloud->LoginWithFacebook({this, &UIOptionPopup::FBLoginComplete});
  } else {
    // With no cloud handler the login counts as failed at once, so the button is freed and the
    // notice shown.
    FBLoginComplete(false);
  }
}

void UIOptionPopup::FBLoginComplete(bool success) {
  facebookLoginButton->interactable = true;
  if (success && updateCash) updateCash();
  ShowLoginButtons(success);
  if (updateLoginState) updateLoginState();
  if (!success) UINoticePopup::TellLoginFailed();
}

void UIOptionPopup::FacebookLogoutButtonPressed() {
  ShowLoginButtons(false);
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->LogoutPlayfab();
  if (updateLoginState) updateLoginState();
}

void UIOptionPopup::DebugStartPack() {
  ButtonSound();
  GameCore::debugPackID = "starterPackStartDate";
}

void UIOptionPopup::DebugExpertPack() {
  ButtonSound();
  GameCore::debugPackID = "expertPackStartDate";
}

void UIOptionPopup::DebugHighrollerPack() {
  ButtonSound();
  GameCore::debugPackID = "highrollerPackStartDate";
}

}  // namespace tindlewick
