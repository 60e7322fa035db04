#include "frontend/table/TablePanel.h"

#include "framework/MessageManger.h"
#include "framework/extensions/EngineExtention.h"
#include "framework/sound/SoundType.h"
#include "frontend/table/VideoPokerToolUICtrl.h"
#include "poker/PokerCF.h"
#include "rulebook/VPGameEvent.h"
#include "rulebook/rules/HandDetector.h"
#include "services/common/PCF.h"

namespace tindlewick {

HandlerTable<TablePanel> TablePanel::Handlers() {
  return {
      {&TablePanel::ClearMainWinTips, VPGameEvent::DoubleStart},
      {&TablePanel::ShowChosenBack, VPGameEvent::PokerBackChange},
      {&TablePanel::OnTrainerFinish, VPGameEvent::TrainerDone},
  };
}

void TablePanel::FindObjs() {
  Bind(_content, "Content");
  Bind(_payoutList, "Content/GameMainContent/PayoutList");
  Bind(_mainContent, "Content/GameMainContent/MainContent");
  mainPokerList = _mainContent->Require("MainPokerList");
  pokerPrefabs = _mainContent->Require("PokerPrefabs");
  trainerPart = _mainContent->Require("TrainerPart");
  notBest = trainerPart->Require("NotBest");
  notBetPokerList = trainerPart->Require("NotBest/NotBetPokerList");
  bestTip = trainerPart->Require("BestTip");
}

void TablePanel::OnCreate() {
  VPGameMainBase::OnCreate();
  MessageManger::I().AddEvent(this);
}

void TablePanel::OnStart() {
  mainPokers = BuildHand(mainPokerList, "MainPoker").views;
  for (int position = 0; position < kHandSize; ++position) {
    mainPokers[position]->Id = position;
    mainPokers[position]->OnClick.Add(this, &TablePanel::OnMainPokerClick);
  }
}

void TablePanel::OnDestroy() {
  VPGameMainBase::OnDestroy();
  MessageManger::I().RemoveEvent(this);
}

void TablePanel::ShowDealMainPokerTip() {
  const auto [dealt, wildCards] = HandDetector::Classify(*CurrentPaytable, VPPokersToCards(mainPokers));
  numberOfWildCardsInStarthand = wildCards;
  if (dealt.IsNone()) return;
  PokerCF::PlaySound(SoundType::may_win);
  ShowWinTip(dealt, mainPokerList, kSmallTipScale);
}

void TablePanel::ShowTrainResult() {
  const bool isBest = IsBestHold();
  trainerPart->SetActive(true);
  notBest->SetActive(!isBest);
  bestTip->SetActive(isBest);
  if (isBest) return;
  for (int position = 0; position < kHandSize; ++position) {
    VPPokerCtrl& view = *notBetPokerList->Child(position)->Require<VPPokerCtrl>();
    view.SetCard(dealCardData[position]);
    view.SetBackAndFace(!trainerResult->Best().A[position]);
  }
}

TableHand TablePanel::BuildHand(Node* container, std::string_view cardTemplate) const {
  Node* const list = PokerList_IC(container).pokerList;
  while (list->ChildCount() < kHandSize) PCF::CreateObj(pokerPrefabs->Require(cardTemplate), list, true);
  TableHand hand{container};
  for (int position = 0; position < kHandSize; ++position) {
    hand.views[position] = list->Child(position)->Require<VPPokerCtrl>();
    hand.views[position]->SetBackAndFace(true);
  }
  return hand;
}

void TablePanel::ShowWinTip(const CardCombination& combination, const Node* container, float scale) {
  if (combination.IsNone()) return;
  VideoPokerToolUICtrl::I->ShowWinTipItem(combination.combinationName, PokerList_IC(container).winTipPos, scale);
}

void TablePanel::ClearMainWinTips() { EngineExtention::DestroyChilds(PokerList_IC(mainPokerList).winTipPos); }

void TablePanel::ShowChosenBack() {
  for (VPPokerCtrl* card : GetNode()->GetAllInChildren<VPPokerCtrl>(true)) card->ShowChosenBack();
}

}  // namespace tindlewick
