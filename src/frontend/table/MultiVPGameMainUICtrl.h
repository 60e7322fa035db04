#pragma once

#include "frontend/table/TablePanel.h"

namespace tindlewick {

/// The multi-hand table: the main hand's holds are mirrored on up to nine more, between two columns of pays that count
/// each draw's hits. In a room much taller than the reference canvas's (4:3), the pays stand in a band under the title
/// instead, and the extra hands take the width and the height that this frees.
class MultiVPGameMainUICtrl : public TablePanel {
 public:
  void SetPerPerHandBetMulti(int value) override;
  void SelectHandChange() override;
  void DoDuble() override;

  std::int64_t GetMianListWinCount() const { return WinOf(mainPokerList); }
  /// Lays the extra hands out for the present hand count.
  void UpateSloveAndMainPoker();

  /// The tint of the extra hands that are not in play, and the colour of a row's count of hits when it has any.
  Color pokerUnUseColor;
  Color hitColor;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  bool DealStart() override;
  void OnPerPokerListDrawFinish(const TableHand& hand) override;
  void DrawFinish() override;

 private:
  struct PayOutItem_IC {
    PaytableRow payout;
    Handle<Node> self;
    Handle<Text> count;
    Handle<Text> rewards;
  };

  void InitSlovePokers();
  void UpateUsedSlovePoker();
  void InitPayOutList();
  /// Lays the pays and the extra hands out for the room's height.
  void FitToRoom();
  void PlacePays(bool inBand) const;
  void ShowRewards() const;
  void ShowHits(const std::vector<TableHand>& hands) const;

  std::vector<PayOutItem_IC> payOutItems;
  Handle<Node> _slovePokers;
  /// The extra hands' rows of the present hand count.
  Handle<Node> handLayout;
  /// Where the template puts the extra hands and the main hand, which a room of about the reference height keeps.
  Placement slovePokersAtSides;
  Placement mainPokerListAtSides;
  bool paysInBand = false;

  TEMPLATE_FIELDS(MultiVPGameMainUICtrl, TablePanel, pokerUnUseColor, hitColor)
};

}  // namespace tindlewick
