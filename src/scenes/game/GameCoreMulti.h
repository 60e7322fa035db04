#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/game/GamePaytable.h"
#include "scenes/game/MultiHandDecks.h"
#include "scenes/game/PaytablePopup.h"
#include "scenes/game/TableCore.h"
#include "scenes/game/UIHand.h"

namespace tindlewick {

/// The multi-hand table of the scene-based game, on the node "GameCoreMulti" of the scene "game_multi". The player
/// holds cards of the main hand; at the draw every hand in play keeps them and is completed from a deck of its own
/// (`MultiHandDecks`). The hands are paid together through the win ticker. It plays on the balance `GameCore::coins`.
class GameCoreMulti : public TableCore {
 public:
  /// The machine that mode selection chose for this table; Jacks or Better when none was.
  static inline std::shared_ptr<const Paytable> CurrentPaytable;
  static inline const std::string buttonSoundID = "button2";

  void BetButtonPressed();
  /// One hand more, and back to one after the table's size.
  void HandsButtonPressed();
  void SeePaysButtonPressed();
  /// The pays popup's column buttons; it never deals.
  void ChangeBetTo(int betNum);
  /// The pays popup's buttons, which keep the bet within 1 to 5 themselves.
  void BetUp();
  void BetDown();
  void UpdatePaysPopup();
  int GetBetNumber() const { return betNumber; }
  void DealWithDelay(float delay);
  /// The main hand's card at `index` was held or released: so it is on every other hand in play.
  void SelectCardToHold(int index);
  void DeselectCardToHold(int index);
  /// Of deck `deckID`, or of every deck in play for -1.
  void PutCardOnTopOfDeck(const Card& card, int deckID);
  /// The trainer's verdict on the round that was drawn last.
  void ShowTrainerFeedback() override;
  void ShowTrainerCards();
  void HideTrainerCards();

  const std::vector<std::vector<Card>>& Decks() const { return decks.All(); }
  const std::vector<Hand>& Hands() const { return hands; }
  const std::vector<Handle<UIHand>>& ExtraRows() const { return uiHands; }

  Handle<Button> seePaysButton;
  Handle<Button> handsButton;
  Handle<Text> selectHandText;
  Handle<Text> betPerHandText;
  Handle<UIHand> uiMainHand;
  /// Each holds the extra rows of one table size: 2, 4 and 9.
  Handle<Node> uiHands3;
  Handle<Node> uiHands5;
  Handle<Node> uiHands10;
  Handle<GamePaytable> gamePaytable;
  Handle<PaytablePopup> paytablePopup;

  /// Hands played in a round, 1 to `GameCore::multiHands`; it changes only between rounds.
  int handQuantity = 1;
  std::int64_t wonCoinsTotal = 0;
  bool dealIsWinningHand = false;

 protected:
  void OnCreate() override;

  std::shared_ptr<const Paytable> Machine() const override { return CurrentPaytable; }
  const std::array<float, 3>& GameSpeeds() const override { return gameSpeeds; }
  int HandCount() const override { return handQuantity; }
  void Deal() override;
  void Draw() override;
  void RefreshTableTexts() override;
  void SetTableButtons(bool enabled) override;
  TablePacks::Edges PackEdges() const override { return TablePacks::Edges::ExactCounts; }
  void SettleDraw() override;

 private:
  static constexpr std::array<float, 3> gameSpeeds = {0.15f, 0.10f, 0.03f};

  void UseRows();
  void ActivateRows();
  void DealDone();
  void DrawDone();
  void CheckCombination(bool winChash);
  UIHand& RowOf(int hand) const;
  Routine After(float seconds, void (GameCoreMulti::*step)());
  Routine DealLater(float delay);

  /// The table's size: 3, 5 or 10.
  int tableSize_ = 3;
  MultiHandDecks decks;
  std::vector<Hand> hands;
  std::vector<Handle<UICard>> uiCards;
  std::vector<Handle<UIHand>> uiHands;
  bool drawPending_ = false;
  RoutineId step_ = RoutineId::None;

  TEMPLATE_FIELDS(GameCoreMulti, TableCore, seePaysButton, handsButton, selectHandText, betPerHandText, uiMainHand,
                  uiHands3, uiHands5, uiHands10, gamePaytable, paytablePopup, BetButtonPressed, HandsButtonPressed,
                  SeePaysButtonPressed, BetUp, BetDown)
};

}  // namespace tindlewick
