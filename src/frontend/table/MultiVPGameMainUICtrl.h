#pragma once

#include "frontend/table/TablePanel.h"

namespace tindlewick {

/// The multi-hand table: the main hand's holds are mirrored on up to nine more, between two columns of pays that count
/// each draw's hits.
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
  bool DealStart() override;
  void OnPerPokerListDrawFinish(const TableHand& hand) override;
  void DrawFinish() override;

 private:
  struct PayOutItem_IC {
    PaytableRow payout;
    Handle<Text> count;
    Handle<Text> rewards;
  };

  void InitSlovePokers();
  void UpateUsedSlovePoker();
  void InitPayOutList();
  void ShowRewards() const;
  void ShowHits(const std::vector<TableHand>& hands) const;

  std::vector<PayOutItem_IC> payOutItems;

  TEMPLATE_FIELDS(MultiVPGameMainUICtrl, TablePanel, pokerUnUseColor, hitColor)
};

}  // namespace tindlewick
