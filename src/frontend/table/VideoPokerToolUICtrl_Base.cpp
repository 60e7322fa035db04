/*
 * Fills the panel's handles from the layout by node path, then joins the click of each button to
 * its virtual handler. FindObjs has to run before InitUIEvent, which dereferences the buttons it
 * bound.
 */
#include "frontend/table/VideoPokerToolUICtrl_Base.h"

namespace tindlewick {

// The paths must match the layout's node names letter for letter, odd spellings included; a node
// renamed or moved there needs the same change here.
void VideoPokerToolUICtrl_Base::FindObjs() {
  Bind(_dealGroups, "OprationPanel/DealGroups");
  Bind(_deal, "OprationPanel/DealGroups/Deal");
  Bind(_draw, "OprationPanel/DealGroups/Draw");
  Bind(_buttonsGroups, "OprationPanel/ButtonsGroups");
  Bind(_maxBet, "OprationPanel/ButtonsGroups/MaxBet");
  Bind(_selectHand, "OprationPanel/ButtonsGroups/SelectHand");
  Bind(_selectHandCount, "OprationPanel/ButtonsGroups/SelectHand/SelectHandCount");
  Bind(_betPerhand, "OprationPanel/ButtonsGroups/BetPerhand");
  Bind(_pays, "OprationPanel/ButtonsGroups/Pays");
  Bind(_bet1, "OprationPanel/ButtonsGroups/Bet1");
  Bind(_betMutliTimes2, "OprationPanel/ButtonsGroups/Bet1/BetMutliTimes2");
  Bind(_bet5, "OprationPanel/ButtonsGroups/Bet5");
  Bind(_buy, "OprationPanel/ButtonsGroups/Buy");
  Bind(_changeBet, "OprationPanel/ButtonsGroups/ChangeBet");
  Bind(_betCount, "OprationPanel/ButtonsGroups/ChangeBet/BetCount");
  Bind(_betMutliTimes, "OprationPanel/ButtonsGroups/BetMutliPart/BetMutliTimes");
  Bind(_menu, "OprationPanel/Menu");
  Bind(_creedittPart, "OprationPanel/CreedittPart");
  Bind(_creditCount, "OprationPanel/CreedittPart/CreditCount");
  Bind(_cashPart, "OprationPanel/CashPart");
  Bind(_cashCount, "OprationPanel/CashPart/CashCount");
  Bind(_winCount, "OprationPanel/WinCount");
  Bind(_title, "OprationPanel/Title");
  // Each of these two holds one set of marker nodes, which VideoPokerToolUICtrl::ApplyLayout looks
  // up by name to place the panel for either hand.
  Bind(_normalPos, "OprationPanel/OprationPostions/NormalPos");
  Bind(_leftHanPos, "OprationPanel/OprationPostions/LeftHanPos");
  Bind(_double, "OprationPanel/Double");
  Bind(_tipDoubleWin, "OtherUIPrefabs/TipDoubleWin");
  Bind(_tipDoubleFindHight, "OtherUIPrefabs/TipDoubleFindHight");
  // A pattern that ShowWinTipItem copies for each tip, whereas the two tips above are themselves
  // switched on and off.
  Bind(_tipWinType, "OtherUIPrefabs/TipWinType");
  Bind(_tempContaner, "TempContaner");
}

void VideoPokerToolUICtrl_Base::InitUIEvent() {
  using Self = VideoPokerToolUICtrl_Base;
  // A pointer to a virtual member still dispatches on the object, so these clicks reach the
  // overrides of the derived panel.
  _deal->onClick.Add(this, &Self::OnDealClick);
  _draw->onClick.Add(this, &Self::OnDrawClick);
  _maxBet->onClick.Add(this, &Self::OnMaxBetClick);
  _selectHand->onClick.Add(this, &Self::OnSelectHandClick);
  _betPerhand->onClick.Add(this, &Self::OnBetPerhandClick);
  _pays->onClick.Add(this, &Self::OnPaysClick);
  _bet1->onClick.Add(this, &Self::OnBet1Click);
  _bet5->onClick.Add(this, &Self::OnBet5Click);
  _buy->onClick.Add(this, &Self::OnBuyClick);
  _changeBet->onClick.Add(this, &Self::OnChangeBetClick);
  _menu->onClick.Add(this, &Self::OnMenuClick);
  _double->onClick.Add(this, &Self::OnDoubleClick);
}

}  // namespace tindlewick
