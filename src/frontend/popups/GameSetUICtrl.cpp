/*
 * Turns presses in the settings popup into stored choices and redraws the switches from what is
 * stored, so the display has no state of its own. Some changes are also passed on: music and left
 * hand by message, the trainer by a direct call to the table. One flag, set when the popup is
 * opened, decides between the lobby button and the support group.
 */
#include "frontend/popups/GameSetUICtrl.h"

#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "framework/MessageManger.h"
#include "framework/definitions/ProjectDefine.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "frontend/common/PanelLinks.h"
#include "frontend/table/VPGameMainBase.h"
#include "poker/PokerCF.h"
#include "rulebook/VPGameEvent.h"
#include "services/ads/AdsSuperManager.h"
#include "services/common/PCF.h"
#include "services/notifications/NotificationManger.h"

namespace tindlewick {
namespace {

constexpr int kSpeedCount = PokerCF::FlipInttervals.size();

/// A stored speed that is out of range plays as the slowest.
int Speed() {
  const int stored = PlayerGOD::r().FlipSpeedIndex;
  return stored >= 0 && stored < kSpeedCount ? stored : 0;
}

}  // namespace

void GameSetUICtrl::ShowGameSetUI(bool isLevelMap) {
  // OnStart reads the flag to choose what is visible, so it has to be set before that runs.
  UIManager::I().OpenUI(UITypeDefine::GameSetUI,
                        [isLevelMap](Node* popup) { popup->Require<GameSetUICtrl>()->isLevelMap = isLevelMap; });
}

void GameSetUICtrl::OnStart() {
  UpdateSwitches();
  UpdateSpeedButton();
  loBBy->GetNode()->SetActive(!isLevelMap);
  levelMapSet->SetActive(isLevelMap);
}

void GameSetUICtrl::OnSoundButtonClick() {
  SoundManager& sound = SoundManager::I();
  sound.SetCanPlaySound(!sound.CanPlaySound());
  UpdateSwitches();
}

void GameSetUICtrl::OnMusicButtonClick() {
  SoundManager& sound = SoundManager::I();
  sound.SetCanPlayMusic(!sound.CanPlayMusic());
  UpdateSwitches();
  MessageManger::SendMessage(ProjectMessage::PlayMusicSetChange, sound.CanPlayMusic());
}

void GameSetUICtrl::OnNotificatonsButtonClick() {
  PlayerGD::w().CanNotifications ^= true;
  UpdateSwitches();
  // Tested after the flip, so notifications are removed only when the switch has just gone off.
  if (!PlayerGD::r().CanNotifications) NotificationManger::I().RemoveAllNotifiCation();
}

void GameSetUICtrl::OnLeftHandButtonClick() {
  PlayerGOD::w().IsLeftHand ^= true;
  UpdateSwitches();
  MessageManger::SendMessage(VPGameEvent::IsLeftHandChange);
}

void GameSetUICtrl::OnSpeedButtonClick() {
  // Steps on from the checked speed and wraps to 0 after the last one; a stored -1 counts as 0, so
  // the next press gives 1 when there are several speeds.
  PlayerGOD::w().FlipSpeedIndex = (Speed() + 1) % kSpeedCount;
  UpdateSpeedButton();
}

void GameSetUICtrl::OnTrainerButtonClick() {
  PlayerGOD::w().IsActiveTrainer ^= true;
  // There may be no table, and the new setting is stored before the table prepares its trainer.
  if (VPGameMainBase::I) VPGameMainBase::I->PrepareTrainer();
  UpdateSwitches();
}

void GameSetUICtrl::OnLoBByClick() {
  UIManager::I().Close(UITypeDefine::GameSetUI);
  // The popup is already closing here, so the callback captures nothing of it. The map is opened
  // before the table is closed.
  AdsSuperManager::I().ShowInterAd([] {
    UIManager::I().OpenUI(UITypeDefine::VPLevelMapUI);
    if (VPGameMainBase::I) VPGameMainBase::I->CloseGameMain();
  });
}

void GameSetUICtrl::OnSupportClick() {
  PCF::SendFeedback([] { PanelLinks::TellNotOpened("mailto:" + ProjectDefine::supportEmail()); });
}

void GameSetUICtrl::UpdateSwitches() const {
  PCF::UpdateButton(soundButton->GetNode(), SoundManager::I().CanPlaySound());
  PCF::UpdateButton(musicButton->GetNode(), SoundManager::I().CanPlayMusic());
  PCF::UpdateButton(notificatonsButton->GetNode(), PlayerGD::r().CanNotifications);
  // Inverted: the switch shows on for the right hand and off for the left.
  PCF::UpdateButton(leftHandButton->GetNode(), !PlayerGOD::r().IsLeftHand);
  PCF::UpdateButton(trainerButton->GetNode(), PlayerGOD::r().IsActiveTrainer);
}

void GameSetUICtrl::UpdateSpeedButton() const {
  // Marks light up cumulatively: speed 2 lights those at 0, 1 and 2, and speed 0 still lights the
  // first.
  for (Node* mark : speedButton->GetNode()->Children()) PCF::UpdateTogleButton(mark, Speed() >= mark->SiblingIndex());
}

}  // namespace tindlewick
