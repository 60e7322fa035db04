/*
 * Holds the handles of the control panel's nodes and one virtual handler per button, so that the
 * derived panel contains behaviour only and no layout paths.
 */
#pragma once

#include "frontend/common/UIBinding.h"

namespace tindlewick {

class VideoPokerToolUICtrl_Base : public UIBinding {
 protected:
  void FindObjs() override;
  void InitUIEvent() override;

  // Empty rather than pure, so a derived panel overrides just the presses it answers.
  virtual void OnDealClick() {}
  virtual void OnDrawClick() {}
  virtual void OnMaxBetClick() {}
  virtual void OnSelectHandClick() {}
  virtual void OnBetPerhandClick() {}
  virtual void OnPaysClick() {}
  virtual void OnBet1Click() {}
  virtual void OnBet5Click() {}
  virtual void OnBuyClick() {}
  virtual void OnChangeBetClick() {}
  virtual void OnMenuClick() {}
  virtual void OnDoubleClick() {}

  // Not to be used before FindObjs has bound them.
  Handle<Button> _deal, _draw, _maxBet, _selectHand, _betPerhand, _pays, _bet1, _bet5, _buy, _changeBet, _menu, _double;
  Handle<Text> _selectHandCount, _betMutliTimes, _betMutliTimes2, _betCount, _creditCount, _cashCount, _winCount,
      _title;
  Handle<Node> _dealGroups, _buttonsGroups, _creedittPart, _cashPart, _normalPos, _leftHanPos;
  Handle<Node> _tipDoubleWin, _tipDoubleFindHight, _tipWinType, _tempContaner;
};

}  // namespace tindlewick
