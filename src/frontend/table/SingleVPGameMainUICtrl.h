#pragma once

#include "frontend/guide/ITouristGuide.h"
#include "frontend/table/PayListView.h"
#include "frontend/table/TablePanel.h"

namespace tindlewick {

/// The single-hand table, under its machine's whole paytable. It also plays the tutorial's guided hand.
class SingleVPGameMainUICtrl : public TablePanel, public ITouristGuide {
 public:
  static HandlerTable<SingleVPGameMainUICtrl> Handlers();

  void StartGuide(int) override {}
  /// Carries out the step of the guided hand that the player has just tapped.
  void EndGuide(int step) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPerPokerListDrawFinish(const TableHand& hand) override;

 private:
  void OnDealStart();
  void PlaceColumnHighlight() { payList_.HighlightColumn(BetPerHandMulti); }
  /// Gives a paytable of more than twelve rows, in its smaller type, the height that it needs, and the cards less.
  void MakeRoomForLongPaytable(float extraRows);
  void DealTutorialHand();
  Routine ContinueGuideWhenDealt();

  PayListView payList_;
};

}  // namespace tindlewick
