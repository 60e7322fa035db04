/*
 * Turns button presses into calls on the open table, and repaints itself when the table's messages
 * come back. DealStart disables the row of buttons, DealFinish swaps DEAL for DRAW and enables
 * that alone, and DrawFinish enables them all again and may offer a double-up. A double-up
 * disables them once more until DoubleFinish. Bets, wins and coins are read afresh from the table
 * and the player data at each repaint, so no copy here can go stale. The table must be open by
 * OnStart, which already reads from it.
 */
#include "frontend/table/VideoPokerToolUICtrl.h"

#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "framework/MessageManger.h"
#include "framework/definitions/ProjectMessage.h"
#include "framework/extensions/NumberExtention.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITypeDefine.h"
#include "framework/sound/SoundType.h"
#include "frontend/popups/GameSetUICtrl.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "frontend/table/BetSelectUICtrl.h"
#include "frontend/table/VPGameMainBase.h"
#include "poker/PokerCF.h"
#include "services/common/PCF.h"
#include "widgets/drawing/ColorGroup.h"

namespace tindlewick {
namespace {

/// MAX BET leaves the player this many rounds.
constexpr std::int64_t kRoundsAtMaxBet = 30;

VPGameMainBase& Table() { return *VPGameMainBase::I; }

std::string Money(std::int64_t coins) { return PokerCF::GetBetString(coins, true); }

// Tints the node's ColorGroup, where it has one, with the button's own disabled colour, so that
// the look follows the state. Without a group only interactable changes.
void SetCanOpration(Button& button, bool can) {
  button.interactable = can;
  if (auto* colors = button.GetNode()->Get<ColorGroup>())
    can ? colors->ResetColor() : colors->SetColor(button.disabledColor);
}

}  // namespace

HandlerTable<VideoPokerToolUICtrl> VideoPokerToolUICtrl::Handlers() {
  using Self = VideoPokerToolUICtrl;
  return {
      {&Self::OnDealStart, VPGameEvent::DealStart},
      {&Self::OnDealFinish, VPGameEvent::DealFinish},
      {&Self::OnDrawStart, VPGameEvent::DrawStart},
      {&Self::OnDrawFinish, VPGameEvent::DrawFinish},
      {&Self::OnDoubleFinish, VPGameEvent::DoubleFinish},
      {&Self::UpateUIText, VPGameEvent::BetCountChange, VPGameEvent::PerHandBetMutliChange},
      {&Self::OnHandCountChange, VPGameEvent::SelectHandCountChange},
      {&Self::ApplyLayout, VPGameEvent::IsLeftHandChange},
      {&Self::OnCoinCountChange, ProjectMessage::CoinCountChange},
  };
}

void VideoPokerToolUICtrl::OnCreate() {
  I = this;
  VideoPokerToolUICtrl_Base::OnCreate();
  MessageManger::I().AddEvent(this);
  // _double is left out on purpose of these: it is shown or hidden by OfferDouble instead of
  // greyed, and OnDoubleClick asks the table again.
  oprationButtons = {_menu, _pays, _selectHand, _betPerhand, _maxBet, _draw, _deal, _changeBet, _bet1, _bet5, _buy};
}

void VideoPokerToolUICtrl::OnStart() {
  OfferDraw(false);
  OfferDouble(false);
  ApplyLayout();
  UpateUIText();
  _title->text = VPGameMainBase::CurrentPaytable->modeName;
}

void VideoPokerToolUICtrl::OnDestroy() { MessageManger::I().RemoveEvent(this); }

// The buttons.

void VideoPokerToolUICtrl::OnDealClick() { Table().DoDeal(); }

void VideoPokerToolUICtrl::OnDrawClick() { Table().DoDraw(); }

void VideoPokerToolUICtrl::OnMaxBetClick() {
  PokerCF::PlaySound(SoundType::betmax);
  // The most that one round may cost. 60,000 coins give 2,000, so with 4 hands at 5 credits a coin
  // value of up to 100 fits.
  const std::int64_t limit = PlayerGD::r().CoinCount / kRoundsAtMaxBet;
  // The first bet is the fallback, taken even when it exceeds the limit. The loop keeps the last
  // entry that fits, which is the largest as long as BetCounts ascends.
  int bet = PokerCF::BetCounts.front();
  for (const int coins : PokerCF::BetCounts) {
    // Widened before multiplying, so that the product is worked out in 64 bits.
    if (std::int64_t{coins} * VPGameMainBase::MultiHands * kMaxBet <= limit) bet = coins;
  }
  Table().DoBetChange(bet);
  // Adds just the difference, so the multiplier lands on kMaxBet without wrapping: from 2 of 5 it
  // adds 3, and at the maximum 0.
  Table().AddPerHandBetMulti(kMaxBet - Table().BetPerHandMulti);
}

void VideoPokerToolUICtrl::OnSelectHandClick() {
  Table().SelectHandChange();
  // Repaints at once, since the table's own message arrives a frame or more later.
  UpateUIText();
}

void VideoPokerToolUICtrl::OnBetPerhandClick() {
  Table().AddPerHandBetMulti(1);
  UpateUIText();
}

void VideoPokerToolUICtrl::OnPaysClick() { UIManager::I().OpenUI(UITypeDefine::VPPayoutUI); }

// The same step as OnBetPerhandClick, with the repaint left to the handler of
// PerHandBetMutliChange.
void VideoPokerToolUICtrl::OnBet1Click() { Table().AddPerHandBetMulti(1); }

void VideoPokerToolUICtrl::OnBet5Click() { Table().SetPerPerHandBetMulti(kMaxBet); }

void VideoPokerToolUICtrl::OnBuyClick() { ListChargeUICtrl::Show(); }

void VideoPokerToolUICtrl::OnChangeBetClick() {
  PokerCF::PlaySound(SoundType::bet);
  BetSelectUICtrl::Show();
}

// The settings lead to the lobby, and leaving in mid-round would forfeit the bet.
void VideoPokerToolUICtrl::OnMenuClick() {
  if (Table().IsIdle()) GameSetUICtrl::ShowGameSetUI(false);
}

void VideoPokerToolUICtrl::OnDoubleClick() {
  // Asked before anything changes, so a press that comes too late leaves the panel as it was.
  if (!Table().CheckCanDouble()) return;
  OfferDouble(false);
  // Stays disabled through the pick; OnDoubleFinish enables the buttons again.
  SetButtonIsCanOpration(false);
  Table().DoDuble();
  _tipDoubleFindHight->SetActive(true);
}

// The table's messages.

void VideoPokerToolUICtrl::OnDealStart() {
  SetButtonIsCanOpration(false);
  UpateUIText();
  ClearnWinTipObjs();
  // An offer left from the last win lapses here. BUY comes back in its place, but greyed with the
  // rest.
  OfferDouble(false);
  _tipDoubleWin->SetActive(false);
}

void VideoPokerToolUICtrl::OnDealFinish() {
  OfferDraw(true);
  // OnDealStart disabled DRAW along with the others while it was hidden, so it has to be enabled
  // by itself; the rest stay disabled during the hold.
  SetCanOpration(*_draw, true);
}

void VideoPokerToolUICtrl::OnDrawStart() {
  ClearnWinTipObjs();
  // The other buttons are still disabled from OnDealStart, which leaves only this one to close.
  SetCanOpration(*_draw, false);
}

void VideoPokerToolUICtrl::OnDrawFinish() {
  OfferDraw(false);
  SetButtonIsCanOpration(true);
  UpateUIText();
  // The table decides whether this win may be doubled; if not, BUY keeps its place.
  OfferDouble(Table().CheckCanDouble());
}

void VideoPokerToolUICtrl::OnDoubleFinish() {
  SetButtonIsCanOpration(true);
  UpateUIText();
}

void VideoPokerToolUICtrl::OnHandCountChange() {
  ClearnWinTipObjs();
  _tipDoubleWin->SetActive(false);
  UpateUIText();
}

void VideoPokerToolUICtrl::OnCoinCountChange() {
  _creditCount->text = NumberExtention::ToMoneyStr(Table().GetCreditCount());
  _cashCount->text = Money(PlayerGD::r().CoinCount);
}

// What it shows.

void VideoPokerToolUICtrl::ShowWinTipItem(std::string_view name, Node* position, float scale) {
  Node* const tip = PCF::CreateLocalObj(_tipWinType, position, Vec2(0), true);
  tip->GetInChildren<Text>()->text = name;
  tip->scale = Vec2(scale);
  // Kept so that ClearnWinTipObjs can destroy the copy, which also happens when the number of
  // hands changes.
  winTipItems.emplace_back(tip);
}

void VideoPokerToolUICtrl::ShowDoubleInfo(int result) {
  _tipDoubleFindHight->SetActive(false);
  _tipDoubleWin->SetActive(true);
  // Only a win has a sound of its own; a tie plays the same one as a loss.
  PokerCF::PlaySound(result > 0 ? SoundType::win : SoundType::double_lose);
  _tipDoubleWin->GetInChildren<Text>()->text = result > 0   ? "DOUBLE WIN"
                                               : result < 0 ? "DOUBLE LOSE"
                                                            : "NO WIN,NO LOSE";
}

void VideoPokerToolUICtrl::ApplyLayout() {
  const bool isLeftHand = PlayerGOD::r().IsLeftHand;
  const Node* const places = isLeftHand ? _leftHanPos : _normalPos;
  const std::pair<Node*, const char*> moves[] = {
      {_dealGroups, "DealGroups"},       {_menu->GetNode(), "Menu"},      {_pays->GetNode(), "Pays"},
      {_double->GetNode(), "DoublePos"}, {_creedittPart, "CreedittPart"}, {_cashPart, "CashPart"},
  };
  // The markers have other parents than the nodes they place, so the positions are carried over in
  // world coordinates. DEAL and DRAW move along as children of _dealGroups.
  for (const auto& [node, place] : moves) node->SetWorldPosition(places->Require(place)->WorldPosition());
  _creditCount->alignment = isLeftHand ? Alignment::Left : Alignment::Right;
  _cashCount->alignment = isLeftHand ? Alignment::Right : Alignment::Left;
}

void VideoPokerToolUICtrl::UpateUIText() {
  const VPGameMainBase& table = Table();
  _betCount->text = Money(table.BetCount);
  _betMutliTimes->text = _betMutliTimes2->text = "BET " + std::to_string(table.BetPerHandMulti);
  _selectHandCount->text = std::to_string(VPGameMainBase::MultiHands);
  _winCount->text = "Win: " + Money(table.TotalWinCount);
  _creditCount->text = "CREDIT:" + NumberExtention::ToMoneyStr(table.GetCreditCount());
  _cashCount->text = "CASH:" + Money(PlayerGD::r().CoinCount);
}

void VideoPokerToolUICtrl::SetButtonIsCanOpration(bool can) {
  for (Button* button : oprationButtons) SetCanOpration(*button, can);
}

// Changes only which of the two is visible; whether it can be pressed is set apart, by
// SetCanOpration.
void VideoPokerToolUICtrl::OfferDraw(bool offer) {
  _deal->GetNode()->SetActive(!offer);
  _draw->GetNode()->SetActive(offer);
}

void VideoPokerToolUICtrl::OfferDouble(bool offer) {
  _buy->GetNode()->SetActive(!offer);
  _double->GetNode()->SetActive(offer);
}

void VideoPokerToolUICtrl::ClearnWinTipObjs() {
  // The list is emptied before the tips are destroyed, and a handle that no longer has a node is
  // skipped.
  for (Node* tip : std::exchange(winTipItems, {})) {
    if (tip) tip->Destroy();
  }
}

}  // namespace tindlewick
