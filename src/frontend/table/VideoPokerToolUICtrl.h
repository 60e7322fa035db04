#pragma once

#include "frontend/table/VideoPokerToolUICtrl_Base.h"
#include "helpers/messages/HandlerTable.h"
#include "rulebook/VPGameEvent.h"

namespace tindlewick {

/// The control panel of the open table. It drives the round, and follows it by the table's messages. Those arrive a
/// frame or more late, so whether a press counts is always for the table to say.
class VideoPokerToolUICtrl : public VideoPokerToolUICtrl_Base {
 public:
  static inline Handle<VideoPokerToolUICtrl> I;
  static HandlerTable<VideoPokerToolUICtrl> Handlers();

  /// Names a winning hand at that place, until the next deal or draw.
  void ShowWinTipItem(std::string_view name, Node* position, float scale);
  /// 1 for a double-up won, 0 for a tie, -1 for a loss.
  void ShowDoubleInfo(int result);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnDealClick() override;
  void OnDrawClick() override;
  void OnMaxBetClick() override;
  void OnSelectHandClick() override;
  void OnBetPerhandClick() override;
  void OnPaysClick() override;
  void OnBet1Click() override;
  void OnBet5Click() override;
  void OnBuyClick() override;
  void OnChangeBetClick() override;
  void OnMenuClick() override;
  void OnDoubleClick() override;

 private:
  void OnDealStart();
  void OnDealFinish();
  void OnDrawStart();
  void OnDrawFinish();
  void OnDoubleFinish();
  void OnHandCountChange();
  void OnCoinCountChange();

  void ApplyLayout();
  void UpateUIText();
  void SetButtonIsCanOpration(bool can);
  void OfferDraw(bool offer);
  /// DOUBLE takes the place of BUY.
  void OfferDouble(bool offer);
  void ClearnWinTipObjs();

  std::vector<Handle<Button>> oprationButtons;
  std::vector<Handle<Node>> winTipItems;
};

}  // namespace tindlewick
