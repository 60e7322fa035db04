#pragma once

#include "frontend/table/VPGameMainBase.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

/// The objects of one hand.
struct PokerList_IC {
  explicit PokerList_IC(const Node* self)
      : pokerList(self->Require("PokerList")), winTipPos(self->Require("WinTipPos")) {}

  Handle<Node> pokerList;
  Handle<Node> winTipPos;
};

/// What the single-hand and the multi-hand screen show alike: the main hand, the win tips and the trainer's verdict.
class TablePanel : public VPGameMainBase {
 public:
  static HandlerTable<TablePanel> Handlers();

 protected:
  static constexpr float kSmallTipScale = 0.5f;

  void FindObjs() override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void ShowDealMainPokerTip() override;
  void ShowTrainResult() override;
  void HiddenTrainResult() override { trainerPart->SetActive(false); }

  /// Fills the hand's list up to five copies of the named card template, all face down.
  TableHand BuildHand(Node* container, std::string_view cardTemplate) const;
  /// Nothing for a hand that does not pay.
  static void ShowWinTip(const CardCombination& combination, const Node* container, float scale);
  void ClearMainWinTips();

  Handle<Node> _content;
  Handle<Node> _payoutList;
  Handle<Node> _mainContent;

 private:
  void ShowChosenBack();

  Handle<Node> pokerPrefabs;
  Handle<Node> trainerPart;
  Handle<Node> notBest;
  Handle<Node> notBetPokerList;
  Handle<Node> bestTip;
};

}  // namespace tindlewick
