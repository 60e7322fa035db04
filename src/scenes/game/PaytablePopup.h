#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/game/UIPaytable.h"
#include "scenes/popups/ClosingPopup.h"

namespace tindlewick {

class GameCoreMulti;

/// The multi-hand table's pays popup: the whole paytable, its bet column, and buttons that raise and lower the bet. The
/// back key closes it, as it does the other popups of the table.
class PaytablePopup : public ClosingPopup {
 public:
  using ScenePopup::Show;
  void Show(std::shared_ptr<const Paytable> table);
  void UpdateRedColumns();
  void UpdateButtons();

  void BetDownButtonPressed();
  void BetUpButtonPressed();

  Handle<GameCoreMulti> gameCoreMulti;
  Handle<UIPaytable> uiPaytable;
  Handle<Node> redBG1;
  Handle<Node> redBG2;
  Handle<Node> redBG3;
  Handle<Node> redBG4;
  Handle<Node> redBG5;
  Handle<Button> betUpButton;
  Handle<Button> betDownButton;
  Handle<Text> paytableTypeText;
  Handle<Text> betNumberText;
  Handle<Node> bg;

 protected:
  void OnCreate() override;

 private:
  std::vector<Handle<Node>> redTableBgs;

  TEMPLATE_FIELDS(PaytablePopup, Component, gameCoreMulti, uiPaytable, redBG1, redBG2, redBG3, redBG4, redBG5,
                  betUpButton, betDownButton, paytableTypeText, betNumberText, bg, CloseButtonPressed,
                  BetDownButtonPressed, BetUpButtonPressed)
};

}  // namespace tindlewick
