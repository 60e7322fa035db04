/*
 * Declares the settings popup in two layers. The base binds nodes by path and connects each button
 * to a virtual handler that does nothing by itself; the derived class overrides these handlers and
 * redraws the controls after a change.
 */
#pragma once

#include "framework/screens/UITypeDefine.h"
#include "frontend/common/PopupUICtrl.h"

namespace tindlewick {

class GameSetUICtrl_Base : public PopupUICtrl {
 protected:
  GameSetUICtrl_Base() : PopupUICtrl(UITypeDefine::GameSetUI) {}

  // Has to run before InitUIEvent, which goes through these handles. The paths must match the
  // popup's node tree.
  void FindObjs() override {
    Bind(close, "Content/Close");
    Bind(soundButton, "Content/Sound/SoundButton");
    Bind(musicButton, "Content/Music/MusicButton");
    Bind(notificatonsButton, "Content/Notificatons/NotificatonsButton");
    Bind(leftHandButton, "Content/LeftHand/LeftHandButton");
    Bind(speedButton, "Content/Speed/SpeedButton");
    Bind(trainerButton, "Content/Trainer/TrainerButton");
    Bind(loBBy, "Content/LoBBy");
    Bind(support, "Content/LevelMapSet/Support");
    // Parent of the support button, so hiding this node hides that button as well.
    Bind(levelMapSet, "Content/LevelMapSet");
  }
  void InitUIEvent() override {
    close->onClick.Add(this, &GameSetUICtrl_Base::OnCloseClick);
    soundButton->onClick.Add(this, &GameSetUICtrl_Base::OnSoundButtonClick);
    musicButton->onClick.Add(this, &GameSetUICtrl_Base::OnMusicButtonClick);
    notificatonsButton->onClick.Add(this, &GameSetUICtrl_Base::OnNotificatonsButtonClick);
    leftHandButton->onClick.Add(this, &GameSetUICtrl_Base::OnLeftHandButtonClick);
    speedButton->onClick.Add(this, &GameSetUICtrl_Base::OnSpeedButtonClick);
    trainerButton->onClick.Add(this, &GameSetUICtrl_Base::OnTrainerButtonClick);
    loBBy->onClick.Add(this, &GameSetUICtrl_Base::OnLoBByClick);
    support->onClick.Add(this, &GameSetUICtrl_Base::OnSupportClick);
  }
  // The pointers to members registered above dispatch virtually, so a press runs the override of
  // the derived class.
  virtual void OnSoundButtonClick() {}
  virtual void OnMusicButtonClick() {}
  virtual void OnNotificatonsButtonClick() {}
  virtual void OnLeftHandButtonClick() {}
  virtual void OnSpeedButtonClick() {}
  virtual void OnTrainerButtonClick() {}
  virtual void OnLoBByClick() {}
  virtual void OnSupportClick() {}

  Handle<Button> close, soundButton, musicButton, notificatonsButton, leftHandButton, speedButton, trainerButton, loBBy,
      support;
  Handle<Node> levelMapSet;
};

/// The settings. From a table it also leads to the lobby, and from the lobby to the support.
class GameSetUICtrl : public GameSetUICtrl_Base {
 public:
  // Pass true when opening from the level map: the popup then shows the support group in place of
  // the lobby button.
  static void ShowGameSetUI(bool isLevelMap = false);

 protected:
  void OnStart() override;
  void OnSoundButtonClick() override;
  void OnMusicButtonClick() override;
  void OnNotificatonsButtonClick() override;
  void OnLeftHandButtonClick() override;
  void OnSpeedButtonClick() override;
  void OnTrainerButtonClick() override;
  void OnLoBByClick() override;
  void OnSupportClick() override;

 private:
  // Redraws the on/off switches together, whichever one was pressed. The speed has more than two
  // values and is drawn by UpdateSpeedButton.
  void UpdateSwitches() const;
  void UpdateSpeedButton() const;

  // Read once, in OnStart; a later change would not alter what is visible.
  bool isLevelMap = false;
};

}  // namespace tindlewick
