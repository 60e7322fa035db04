#pragma once

#include "data/VPGameModel.h"
#include "engine/animation/Tween.h"
#include "framework/resources/GameAsset.h"
#include "frontend/common/UIBinding.h"
#include "frontend/table/TableDeck.h"
#include "frontend/table/VPPokerCtrl.h"
#include "rulebook/paytables/Paytable.h"
#include "rulebook/trainers/VPTrainer.h"

namespace tindlewick {

enum class VPGameState {
  /// Between rounds.
  None,
  Deal,
  /// The player holds cards.
  DealFinish,
  Draw,
  /// The player picks a double-up card.
  Double,
};

/// One hand on the table.
struct TableHand {
  Handle<Node> container;
  PokerViews views;
};

/// A round of video poker: bet, deal, hold, draw, pay and double up. It announces each step on the bus with a
/// VPGameEvent, and ignores any request that does not belong to its present state. All amounts are coins.
///
/// Cards are decided when a button is pressed and only revealed once that is on disk. Should the table end before or
/// during a reveal, it settles what was decided.
///
/// The round is in VPGameMainBase.cpp, the double-up in DoubleUp.cpp and the lucky draw in LuckyDraw.cpp; which card
/// each hand draws is the rule of `TableDeck`.
class VPGameMainBase : public UIBinding {
 public:
  /// The open table.
  static inline Handle<VPGameMainBase> I;

  // Set by the level map before the table opens.
  static inline std::shared_ptr<const Paytable> CurrentPaytable;
  static inline VPGameModel GameModel = VPGameModel::Single;
  static inline GameAsset GameMainAsset;
  /// The main hand included.
  static inline int MultiHands = 1;

  // The bet. It changes only between rounds.

  /// Coins per credit.
  virtual void DoBetChange(int value);
  /// Credits per hand, which wrap around within 1 to 5.
  virtual void AddPerHandBetMulti(int value);
  virtual void SetPerPerHandBetMulti(int value);
  /// One hand more, and after ten one.
  virtual void SelectHandChange();
  std::int64_t GetCreditCount() const;

  // The round.

  /// Opens the shop instead when the coins do not cover the bet.
  virtual void DoDeal();
  virtual void OnMainPokerClick(VPPokerCtrl* card);
  virtual void DoDraw();
  /// After a single-hand win, once.
  virtual bool CheckCanDouble() const;
  virtual void DoDuble();
  virtual bool IsBestHold() const;
  /// With the trainer on, starts taking the machine's census, so that the first deal need not wait for it.
  void PrepareTrainer() const;
  /// The same, once the table's first frame is on show: that frame paints the whole screen, and the census would take
  /// four of the cores that paint it.
  Routine PrepareTrainerOnceShown();
  /// No round and no double-up is under way.
  bool IsIdle() const { return GameNowState == VPGameState::None && !doubleResult_; }
  virtual void CloseGameMain();

  const TableDeck& GetDeck() const { return tableDecks; }

  std::int64_t BetCount = 1;
  /// Also the column of the paytable that pays.
  int BetPerHandMulti = 1;
  /// Of this round, all hands together.
  std::int64_t TotalWinCount = 0;
  bool IsDoubled = false;
  VPGameState GameNowState = VPGameState::None;

 protected:
  void OnCreate() override;
  void OnQuit() override { SettleDecidedResult(); }
  void OnDestroy() override { SettleDecidedResult(); }

  /// Takes the bet, if the coins cover it.
  virtual bool DealStart();
  virtual void ShowDealMainPokerTip() {}
  /// The hand has been revealed and classified.
  virtual void OnPerPokerListDrawFinish(const TableHand& /*hand*/) {}
  /// Pays the win.
  virtual void DrawFinish();
  /// The lucky draw: while the player has lucky rounds left, a hand that is about to lose gets up to two new shuffles
  /// of what it draws from (`TableDeck::ShuffleDraw`).
  virtual void TrikerDeckPoker(const PokerViews& hand);
  virtual void ShowTrainResult() {}
  virtual void HiddenTrainResult() {}
  void OnTrainerFinish(const TrainerResult& message);

  static Hand VPPokersToCards(const PokerViews& views);
  /// What the cards make on this table's machine.
  CardCombination GetCombination(const PokerViews& views) const;
  /// What the hand in that container made at the last draw.
  CardCombination GetCombination(Node* container) const;
  /// Its pay at the present bet.
  std::int64_t WinOf(Node* container) const;
  std::int64_t WinOf(const CardCombination& combination) const;
  /// The main hand, then the extra hands in the order in which they draw.
  std::vector<TableHand> HandsInPlay() const;

  PokerViews mainPokers;
  Handle<Node> mainPokerList;
  /// Every extra hand of the layout, and those of them that are in play.
  std::vector<TableHand> slovePokers;
  std::vector<TableHand> usedSlovePokers;
  TableDeck tableDecks;
  /// Off for the tutorial's stacked deal.
  bool isShuffleDeck = true;

  /// The main hand as it stood when DRAW was pressed.
  Hand dealCardData;
  HoldPattern handHoldData{};
  int numberOfWildCardsInStarthand = 0;
  std::optional<TrainerResult> trainerResult;

 private:
  static void TurnDown(const PokerViews& views);
  /// The sequence of a reveal, which begins once what the round decided is on disk (PDM::IsCommitted).
  Sequence& StartReveal();
  void ToggleHold(VPPokerCtrl& card);
  void DrawHand(const TableHand& hand, Sequence& reveal);
  void Classify(const TableHand& hand);
  void ChekDrawResult();
  void PayRound();
  void EndRound();
  void DoDoubleClickPoker(VPPokerCtrl& card);
  void PayDouble();
  void EndDouble();
  void SettleDecidedResult();

  int nowTrainId = -1;
  /// 1, 0 or -1, from the double-up pick until its coins have moved.
  std::optional<int> doubleResult_;
};

}  // namespace tindlewick
