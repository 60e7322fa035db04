#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CoinBalance.h"
#include "rulebook/cards/Deck.h"
#include "scenes/game/TableCore.h"
#include "scenes/game/UICard.h"
#include "scenes/game/UIPaytable.h"

namespace tindlewick {

/// The single-hand table of the scene-based game, on the node "GameCore" of the scene "game": bet, deal, hold, draw,
/// the win ticker, and a double-up of each win against the dealer's card. Its statics carry the balance and the
/// choice of machine from scene to scene; the multi-hand table shares them.
class GameCore : public TableCore {
 public:
  /// The balance in cents. It is the stored text "coins" itself, so that the shop, the offerwall and the cloud save,
  /// which change that text, change this.
  static inline CoinBalance::Stored coins;
  /// The machine that mode selection chose; Jacks or Better when none was.
  static inline std::shared_ptr<const Paytable> CurrentPaytable;
  /// 0 for the single-hand table, else 3, 5 or 10.
  static inline int multiHands = 0;
  /// The click of every button of the scene-based screens.
  static inline const std::string buttonSoundID = "button2";
  /// Empty, or the key of a pack that the next round's end offers: a developer's shortcut of the options popup.
  static inline std::string debugPackID;

  /// The most double-ups in a row.
  static constexpr int kMostDoubleUps = 5;

  void Bet1ButtonPressed();
  /// Sweeps the five columns and deals at the highest bet.
  void Bet5ButtonPressed();
  /// The paytable's column buttons; the fifth deals at once.
  void ChangeBetTo(int betNum);
  void DoubleUpPressed();
  void TrainerDone(const HoldTotals& totals) override;
  /// A double-up choice that the player has turned.
  void CardPicked(UICard* pickedCard);
  /// The trainer's verdict on the round that was drawn last.
  void ShowTrainerFeedback() override;
  /// While the player points at the verdict: the best hold on the table's cards, and back.
  void ShowTrainerCards();
  void HideTrainerCards();
  /// Puts the deck's card of that suit and value first.
  void PutCardOnTopOfDeck(const Card& card);

  const std::vector<Card>& DeckCards() const { return deck; }
  const Hand& HandOnTable() const { return hand; }

  Handle<Button> doubleButton;
  Handle<Text> statusText;
  Handle<UICard> uiCard1;
  Handle<UICard> uiCard2;
  Handle<UICard> uiCard3;
  Handle<UICard> uiCard4;
  Handle<UICard> uiCard5;
  Handle<Node> redBG1;
  Handle<Node> redBG2;
  Handle<Node> redBG3;
  Handle<Node> redBG4;
  Handle<Node> redBG5;
  Handle<UIPaytable> uiPaytable;

  CardCombination currentCombination;
  /// Double-ups since the last winning draw; kLost after a lost one.
  int doubleUpCounter = 0;

 protected:
  void OnCreate() override;

  std::shared_ptr<const Paytable> Machine() const override { return CurrentPaytable; }
  const std::array<float, 3>& GameSpeeds() const override { return gameSpeeds; }
  void Deal() override;
  void Draw() override;
  void RefreshTableTexts() override;
  void SetTableButtons(bool enabled) override;
  TablePacks::Edges PackEdges() const override { return TablePacks::Edges::Ranges; }
  void ForgoDoubleUp() override;
  void SettleDraw() override;
  void SettleDouble() override;

 private:
  static constexpr int kLost = 1000;
  static constexpr std::array<float, 3> gameSpeeds = {0.15f, 0.10f, 0.05f};

  void DealDone();
  void DrawDone();
  void CheckCombination(bool winChash);
  void StartDoubleUp();
  /// What the pick wins, stake and all.
  std::int64_t PickWins() const;
  Routine ShowPickOnceStored();
  /// The pick's outcome and its pay.
  void ShowPick();
  void DoubleUpOver();
  void PlaceVerdict(bool optimal, UIPaytableRow* row);
  /// With the trainer on, the paytable gives its right-hand side to the verdict, which then stands beside the rows
  /// instead of over their pays.
  void MakeRoomForVerdict();
  /// Keeps the verdict within the paytable's height.
  void KeepVerdictBesidePaytable();
  Card DrawCard();
  void GiveBack(const Card& card);
  Routine After(float seconds, void (GameCore::*step)());
  Routine SweepColumn(int column);
  Routine DealAfterSweep();

  std::vector<Card> deck;
  Hand hand{};
  std::vector<Card> disposeStack;
  Deck doubleUpDeck;
  std::vector<Handle<UICard>> uiCards;
  std::vector<Handle<Node>> redTableBgs;
  /// A draw has been decided and is being shown.
  bool drawPending_ = false;
  /// The stake of a double-up has been taken and no card picked.
  bool doublePending_ = false;
  /// From the start of a double-up to its end.
  bool doublingUp_ = false;
  /// The trainer reported during a double-up, whose end shows the verdict.
  bool verdictAfterDoubleUp_ = false;
  /// 1, 0 or -1 from the pick until its outcome shows.
  std::optional<int> pickOutcome_;
  RoutineId pickShown_ = RoutineId::None;
  RoutineId step_ = RoutineId::None;
  /// The paytable's x and width, less the anchors' span, as the template gives them.
  std::optional<Vec2> fullPaytable_;

  TEMPLATE_FIELDS(GameCore, TableCore, doubleButton, statusText, uiCard1, uiCard2, uiCard3, uiCard4, uiCard5, redBG1,
                  redBG2, redBG3, redBG4, redBG5, uiPaytable, Bet1ButtonPressed, Bet5ButtonPressed, ChangeBetTo,
                  DoubleUpPressed)
};

}  // namespace tindlewick
