/*
 * Fills in both sides of a save conflict and hands the player's choice to the cloud handler, after
 * which the popup closes and the start screen's loader is set to match.
 */
#include "scenes/popups/SyncConflictPopup.h"

#include "data/cloud/PlayFabHandler.h"
#include "engine/scene/Node.h"
#include "scenes/SceneSound.h"
#include "scenes/menus/StartScreen.h"

namespace tindlewick {

void SyncConflictPopup::Show(const std::string& localCash, const std::string& localDate, const std::string& cloudCash,
                             const std::string& cloudDate, bool localDataIsMostRecent) {
  ScenePopup::Show();
  localCashText->text = localCash;
  localDateText->text = localDate;
  cloudCashText->text = cloudCash;
  cloudDateText->text = cloudDate;
  // Exactly one of the two marks shows, so with equal dates the flag still names one side.
  localMostRecentText->SetActive(localDataIsMostRecent);
  cloudMostRecentText->SetActive(!localDataIsMostRecent);
}

void SyncConflictPopup::UseLocalButtonPressed() {
  SceneSound::Button();
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->ResolveConlictUseLocalSave();
  Hide();
  if (StartScreen* start = StartScreen::instance()) start->HideLoader();
}

void SyncConflictPopup::UseCloudButtonPressed() {
  SceneSound::Button();
  if (PlayFabHandler* cloud = PlayFabHandler::instance()) cloud->ResolveConlictUseCloudSave();
  Hide();
  // Taking the cloud's save puts the loader up, where keeping the local one takes it down.
  if (StartScreen* start = StartScreen::instance()) start->ShowLoader();
}

}  // namespace tindlewick
