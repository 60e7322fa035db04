/*
 * Lists the table's bets, disables those the player can't pay for and passes the chosen one to the
 * table. PlayOpening shrinks the panel to nothing, OnStart builds the list and then moves and
 * scales the panel into place, and PlayClosing runs the same way back.
 */
#include "frontend/table/BetSelectUICtrl.h"

#include "data/player/PlayerGD.h"
#include "framework/screens/UIManager.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "frontend/table/VPGameMainBase.h"
#include "poker/PokerCF.h"
#include "services/common/PCF.h"

namespace tindlewick {

void BetSelectUICtrl::Show() { UIManager::I().OpenUI(UITypeDefine::VPBetSelectUI); }

void BetSelectUICtrl::OnStart() {
  while (_betList->ChildCount() < std::ssize(PokerCF::BetCounts)) PCF::CreateObj(_betItem, _betList, true);
  for (Node* item : _betList->Children()) {
    // An item's place in the list selects its bet, here and in UpdateButtons, so nothing else may
    // be a child of the list.
    const int bet = PokerCF::BetCounts[item->SiblingIndex()];
    for (Text* label : item->GetAllInChildren<Text>(true)) label->text = PokerCF::GetBetString(bet, true);
    item->Require<Button>()->onClick.Add(this, [this, bet] { Choose(bet); });
  }
  UpdateButtons();

  // Only now is the popup on the canvas, where the start position has its meaning.
  content->SetLocalPosition(_contentStartPos->LocalPosition());
  Tweens::LocalMove(content, Vec2(0), kPopupCloseSeconds).SetEase(Ease::OutCubic);
  Tweens::Scale(content, 1, kPopupCloseSeconds).SetEase(Ease::OutCubic);
}

void BetSelectUICtrl::PlayOpening() {
  content->scale = Vec2(0);
  FadeDimmer(0, 1);
}

void BetSelectUICtrl::PlayClosing() {
  // Closing may begin while the opening tweens still run, and they would pull the other way.
  Tweens::Stop(content);
  Tweens::LocalMove(content, _contentStartPos->LocalPosition(), kPopupCloseSeconds);
  Tweens::Scale(content, 0, kPopupCloseSeconds);
  FadeDimmer(1, 0);
}

void BetSelectUICtrl::OnBuyClick() {
  ListChargeUICtrl::Show({this, [this](int, int) { UpdateButtons(); }});
}

void BetSelectUICtrl::UpdateButtons() const {
  for (Node* item : _betList->Children()) {
    // Having exactly the bet is enough: 500 coins allow a bet of 500, 499 don't.
    const bool isAffordable = PlayerGD::r().CoinCount >= PokerCF::BetCounts[item->SiblingIndex()];
    PCF::UpdateButton(item, isAffordable);
    item->Require<Button>()->interactable = isAffordable;
  }
}

void BetSelectUICtrl::Choose(int bet) {
  CloseUI([bet] {
    if (VPGameMainBase::I) VPGameMainBase::I->DoBetChange(bet);
  });
}

}  // namespace tindlewick
