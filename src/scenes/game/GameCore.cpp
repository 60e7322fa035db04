/*
 * Runs a table's round from the bet to the double-up. Deal takes the bet, deals the hand from a
 * shuffled deck and may start the trainer; Draw replaces the cards not held and records the win as
 * owed, and DrawDone closes the round. A win can then be staked in StartDoubleUp, decided in
 * CardPicked, shown by ShowPick and ended by DoubleUpOver. Timed steps run through After, while
 * drawPending_, doublePending_ and pickOutcome_ tell SettleDraw and SettleDouble what is left to
 * finish when a round is cut short.
 */
#include "scenes/game/GameCore.h"

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Bindings.h"
#include "helpers/MathHelper.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/HandDetector.h"
#include "scenes/game/SceneDeck.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"

namespace tindlewick {
namespace {

// The dealer's card lies in the first place; the player picks from the places after it.
constexpr int kDealer = 0;
// Column k lights after 0.14 × (k − 1) seconds, the fifth at 0.56, so kSweepDeal must stay above
// that for the deal to follow the whole sweep.
constexpr float kSweepStep = 0.14f;
constexpr float kSweepDeal = 0.7f;
constexpr float kRevealPause = 0.5f;
constexpr float kMessageAfterDoubleUp = 3;
/// Between the paytable and the verdict beside it, in the table's units.
constexpr float kVerdictGap = 20;

// Draw marks an open place with this card and tests only its value, so the suit means nothing.
constexpr Card kNoCard{Card::Suit::Club, Card::Value::Nothing};

}  // namespace

void GameCore::OnCreate() {
  RequireBindings(*this);
  if (!CurrentPaytable) CurrentPaytable = Paytables::Create(Paytables::kDefault);
  redTableBgs = {redBG1, redBG2, redBG3, redBG4, redBG5};
  uiCards = {uiCard1, uiCard2, uiCard3, uiCard4, uiCard5};
  uiPaytable->Setup(CurrentPaytable);
  doubleButton->GetNode()->SetActive(false);
  statusText->text.clear();
  SetUp();
  MakeRoomForVerdict();
  BetChanged();
  hand.fill(kNoCard);
  deck = CurrentPaytable->deck.cards;
  doubleUpDeck = StandardDeck();
  disposeStack.clear();
}

void GameCore::RefreshTableTexts() {
  for (int column = 1; column <= static_cast<int>(redTableBgs.size()); ++column) {
    redTableBgs[column - 1]->SetActive(column == betNumber);
  }
}

void GameCore::SetTableButtons(bool enabled) {
  SetInteractable(*doubleButton, enabled);
  if (enabled) {
    uiPaytable->ActivateButtons();
  } else {
    uiPaytable->DeactivateButtons();
  }
}

// The bet.

void GameCore::Bet1ButtonPressed() {
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  betNumber = betNumber >= kMaxBet ? 1 : betNumber + 1;
  BetChanged();
}

void GameCore::Bet5ButtonPressed() {
  PlayButtonSound();
  Haptic(Feedback::SelectionChange);
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  betNumber = kMaxBet;
  SetBusy(true);
  for (int column = 1; column <= kMaxBet; ++column) StartRoutine(SweepColumn(column));
  StartRoutine(DealAfterSweep());
}

Routine GameCore::SweepColumn(int column) {
  SetAllButtons(false);
  SetDealBlinking(false);
  co_await Seconds(kSweepStep * static_cast<float>(column - 1));
  PlaySound(column == kMaxBet ? "bet5_2" : "bet5_1");
  for (int k = 1; k <= static_cast<int>(redTableBgs.size()); ++k) redTableBgs[k - 1]->SetActive(k == column);
}

Routine GameCore::DealAfterSweep() {
  co_await Seconds(kSweepDeal);
  // Bet5ButtonPressed made the table busy, which keeps Deal out during the sweep. Unless that is
  // lifted first, the call to Deal below returns without dealing.
  SetBusy(false);
  BetChanged();
  Deal();
}

void GameCore::ChangeBetTo(int betNum) {
  // A column button is a bet control like the others.
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  betNumber = betNum;
  BetChanged();
  if (betNum == kMaxBet) Deal();
}

// The deck.

Card GameCore::DrawCard() { return SceneDeck::Draw(deck); }

void GameCore::GiveBack(const Card& card) { SceneDeck::GiveBack(deck, card); }

void GameCore::PutCardOnTopOfDeck(const Card& card) { SceneDeck::PutOnTop(deck, card); }

// The round.

void GameCore::Deal() {
  if (IsBusy() || hasDealed) return;
  if (!TakeBet()) return;
  MakeRoomForVerdict();
  Track(CurrentPaytable->dealTrackingID);
  StopMessage();
  statusText->text.clear();
  winText->text.clear();
  doubleButton->GetNode()->SetActive(false);
  buyCoinsButton->GetNode()->SetActive(true);
  uiPaytable->HideHighlight();
  hasDealed = true;
  SetBusy(true);
  SetAllButtons(false);

  SceneDeck::Shuffle(deck);
  for (Card& card : hand) card = DrawCard();
  // Draw overwrites hand, while the trainer's verdict needs the cards as they were dealt.
  dealHand = hand;
  uiPaytable->FadeAllIn();
  // Comes after the hand has left the deck, because the trainer takes the deck as what can still
  // be drawn.
  if (Stored().GetInt(PlayerPrefKeys::TrainerActive) == 1) StartTrainer(deck, hand);
  for (int i = 0; i < kHandSize; ++i) {
    UICard& card = *uiCards[i];
    card.Reset();
    card.Flip(hand[i], gameSpeed * static_cast<float>(i + 1), false);
    card.isHoldable = true;
  }
  SetDealBlinking(false);
  step_ = StartRoutine(After(gameSpeed * kHandSize, &GameCore::DealDone));
}

// Runs a step once the time has passed and UntilStored has let it go on. Callers keep the routine
// in step_, which lets SettleDraw stop it and take the step early.
Routine GameCore::After(float seconds, void (GameCore::*step)()) {
  co_await Seconds(seconds);
  co_await UntilStored();
  (this->*step)();
}

void GameCore::DealDone() {
  OfferDraw();
  CheckCombination(false);
}

void GameCore::Draw() {
  if (!hasDealed || drawPending_ || !dealButton->interactable) return;
  SetAllButtons(false);
  playerCardsHolded = {};
  for (int i = 0; i < kHandSize; ++i) {
    UICard& card = *uiCards[i];
    card.isHoldable = false;
    if (card.isHolded) {
      playerCardsHolded[i] = true;
    } else {
      // Discards wait here and not in the deck, so a card thrown away can't be drawn again in the
      // same round.
      disposeStack.push_back(hand[i]);
      hand[i] = kNoCard;
    }
  }
  // The delays count drawn cards, not places: with places 0 and 1 held, places 2, 3 and 4 turn
  // after 1, 2 and 3 times gameSpeed. With every card held this stays 0 and DrawDone has no flip
  // to wait for.
  int drawn = 0;
  for (int i = 0; i < kHandSize; ++i) {
    if (hand[i].value != Card::Value::Nothing) continue;
    hand[i] = DrawCard();
    ++drawn;
    uiCards[i]->Flip(hand[i], gameSpeed * static_cast<float>(drawn), false);
  }
  // The win is on disk before any drawn card shows, and paid when they all have.
  const CardCombination made = HandDetector::GetHandCombination(*CurrentPaytable, hand);
  // CheckCombination works this amount out again for CelebrateWin, so the two sums must stay
  // alike.
  CoinBalance::Owe(
      MathHelper::SaturatingMultiply(CoinsPerBet(), CurrentPaytable->GetCreditAmountForCombination(made, betNumber)));
  Stored().Save();
  drawPending_ = true;
  step_ = StartRoutine(After(gameSpeed * static_cast<float>(drawn), &GameCore::DrawDone));
}

void GameCore::DrawDone() {
  drawPending_ = false;
  BackToIdle();
  CheckCombination(true);
  CountRound();
  // A double-up deals over hand, so HideTrainerCards takes the finished hand from this copy.
  tempPlayerHand = hand;
  // The hand and the discards are together what the round took from the deck: with three cards
  // replaced, 5 + 3 = 8 go back.
  for (const Card& card : hand) GiveBack(card);
  for (const Card& card : disposeStack) GiveBack(card);
  disposeStack.clear();
  FinishRound();
}

// Runs twice in a round: with winChash false on the dealt hand, where it only announces the
// combination, and with true on the final hand, where it also offers the double-up and celebrates
// the win.
void GameCore::CheckCombination(bool winChash) {
  HandDetector::instance().SetPaytable(CurrentPaytable);
  isHighestHand = false;
  const auto [combination, wildCards] = HandDetector::Classify(*CurrentPaytable, hand);
  currentCombination = combination;
  // Taken from the deal alone; the drawn cards must not change it.
  if (!winChash) numberOfWildCardsInStarthand = wildCards;
  uiPaytable->HideHighlight();
  if (currentCombination.IsNone()) {
    if (winChash) statusText->text = "GAME OVER";
    return;
  }
  uiPaytable->HighlightRow(currentCombination.className);
  statusText->text = std::string(currentCombination.combinationName);
  if (!winChash) {
    PlaySound("win5");
    return Haptic(Feedback::SelectionChange);
  }
  doubleUpCounter = 0;
  buyCoinsButton->GetNode()->SetActive(false);
  doubleButton->GetNode()->SetActive(true);
  SetTableButtons(true);
  const std::int64_t won = MathHelper::SaturatingMultiply(
      CoinsPerBet(), CurrentPaytable->GetCreditAmountForCombination(currentCombination, betNumber));
  CelebrateWin(won, BetCost(), CurrentPaytable->IsHighestCreditAmountForBet(currentCombination, betNumber));
}

// Finishes a draw at once. The routine is stopped first, or DrawDone would run a second time and
// give the same cards back twice.
void GameCore::SettleDraw() {
  if (!drawPending_) return;
  StopRoutine(step_);
  DrawDone();
}

// The double-up.

void GameCore::DoubleUpPressed() {
  if (IsBusy() || hasDealed || IsLeaving() || justWonCoins <= 0) return;
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  SetTableButtons(false);
  StartDoubleUp();
}

void GameCore::StartDoubleUp() {
  Track(AnalyticsHandlerAdjust::DOUBLE_HANDS_PLAYED);
  uiTrainer->Hide();
  // Stays set until DoubleUpOver and holds back the trainer's verdict, while doublePending_ ends
  // with the pick.
  doublingUp_ = true;
  uiPaytable->FadeAllIn();
  CoinBalance::HoldStake(justWonCoins);
  ReduceCoins(justWonCoins);
  doublePending_ = true;
  SetBusy(true);
  StopMessage();
  SetAllButtons(false);
  winText->text.clear();
  statusText->text = "SELECT HIGHER CARD";
  for (const Handle<UICard>& card : uiCards) {
    card->Reset();
    card->isHoldable = false;
  }
  // A copy of the standard deck stands in for the machine's own until DoubleUpOver puts that back.
  deck = doubleUpDeck.cards;
  SceneDeck::Shuffle(deck);
  for (Card& card : hand) card = DrawCard();
  uiCards[kDealer]->FaceDown(hand[kDealer]);
  uiCards[kDealer]->FaceUp(0);
  for (int i = kDealer + 1; i < kHandSize; ++i) {
    uiCards[i]->FaceDown(hand[i]);
    uiCards[i]->isDoubleUpGame = true;
  }
}

void GameCore::CardPicked(UICard* pickedCard) {
  if (!doublePending_) return;
  doublePending_ = false;
  const Card::Value picked = pickedCard->cardValue;
  const Card::Value dealer = hand[kDealer].value;
  // 1 when the pick is higher, 0 for a tie and -1 when it is lower; suits play no part.
  pickOutcome_ = (picked > dealer) - (picked < dealer);
  // The outcome is on disk before anything shows it: the stake is no longer held, and what it wins is owed until the
  // table pays it.
  CoinBalance::ReleaseStake();
  CoinBalance::Owe(PickWins());
  Stored().Save();
  for (const Handle<UICard>& card : uiCards) card->isDoubleUpGame = false;
  int revealed = 0;
  for (int i = kDealer + 1; i < kHandSize; ++i) {
    if (uiCards[i].Get() == pickedCard) continue;
    ++revealed;
    // The three cards not picked turn after 2, 4 and 6 times gameSpeed plus the pause.
    // DoubleUpOver is due below at the last of these times, so the two must change together.
    uiCards[i]->FaceUp(gameSpeed * static_cast<float>(revealed) * 2 + kRevealPause);
  }
  pickShown_ = StartRoutine(ShowPickOnceStored());
  step_ = StartRoutine(After(gameSpeed * 6 + kRevealPause, &GameCore::DoubleUpOver));
}

// The stake has already left the balance, so this is the whole return: with 50 staked, a win gives
// 100, a tie 50 and a loss 0. It needs an outcome to read, so it can't be called after ShowPick
// has cleared it.
std::int64_t GameCore::PickWins() const {
  if (*pickOutcome_ > 0) return MathHelper::SaturatingMultiply(justWonCoins, 2);
  return *pickOutcome_ == 0 ? justWonCoins : 0;
}

Routine GameCore::ShowPickOnceStored() {
  co_await UntilStored();
  ShowPick();
}

void GameCore::ShowPick() {
  // Worked out before the next line empties pickOutcome_ and before a loss sets justWonCoins to 0.
  const std::int64_t wins = PickWins();
  const int outcome = *std::exchange(pickOutcome_, std::nullopt);
  if (outcome > 0) {
    PlaySoundWithDelay("win8", 0.1f);
    Haptic(Feedback::ImpactMedium);
    ++doubleUpCounter;
    statusText->text = "YOU WIN";
  } else if (outcome == 0) {
    PlaySoundWithDelay("lose", 0.1f);
    ++doubleUpCounter;
    statusText->text = "YOU TIE";
  } else {
    PlaySoundWithDelay("lose", 0.1f);
    doubleUpCounter = kLost;
    statusText->text = "GAME OVER";
    justWonCoins = 0;
  }
  if (wins > 0) AddCoins(wins);
  ShowMessageAfter(kMessageAfterDoubleUp);
}

void GameCore::DoubleUpOver() {
  deck = CurrentPaytable->deck.cards;
  doublingUp_ = false;
  SetBusy(false);
  SetAllButtons(true);
  if (doubleUpCounter >= kMostDoubleUps) {
    doubleButton->GetNode()->SetActive(false);
    buyCoinsButton->GetNode()->SetActive(true);
  }
  SaveToCloud();
  if (std::exchange(verdictAfterDoubleUp_, false)) ShowTrainerFeedback();
}

void GameCore::ForgoDoubleUp() {
  doubleButton->GetNode()->SetActive(false);
  buyCoinsButton->GetNode()->SetActive(true);
}

void GameCore::SettleDouble() {
  // The player quit before the pick: nothing was risked yet, so the stake goes back.
  if (doublePending_) {
    CoinBalance::Grant(justWonCoins);
    CoinBalance::ReleaseStake();
  }
  doublePending_ = false;
  // The player quit after the pick, before it showed: what it won is paid.
  if (!pickOutcome_) return;
  // ShowPick empties the outcome, so a routine left waiting would call it again with none to read.
  StopRoutine(pickShown_);
  ShowPick();
}

// The trainer's verdict.

void GameCore::TrainerDone(const HoldTotals& totals) {
  if (!doublingUp_) return TableCore::TrainerDone(totals);
  // The double-up's cards lie on the table: the verdict on the round drawn waits for its end.
  KeepReport(totals);
  verdictAfterDoubleUp_ = true;
}

void GameCore::ShowTrainerFeedback() {
  if (combinationDictionary.empty()) return;
  const bool optimal = AcceptsPlayerHold(Trainer::winPerc());
  UIPaytableRow* row = uiPaytable->FadeRowForTrainerFeedback(currentCombination.className);
  if (!optimal) uiTrainer->ShowNotOptimal(OptimalHand(dealHand));
  PlaceVerdict(optimal, row);
}

void GameCore::PlaceVerdict(bool optimal, UIPaytableRow* row) {
  Node* panel = uiTrainer->GetNode();
  if (!row) {
    float y = 338;
    if (optimal) y = uiTrainer->ShowOptimal(true) ? 317 : 295;
    panel->SetLocalPosition({panel->LocalPosition().x, y});
    return KeepVerdictBesidePaytable();
  }
  const std::size_t rows = CurrentPaytable->rows.size();
  const float gap = rows >= 9 && rows <= 11 ? 3 : rows == 12 || rows == 13 ? 7 : 8;
  const float markerHeight = row->marker ? row->marker->Size().y : 0;
  const float panelHeight = uiTrainer->notOptimalHolder->Size().y;
  const bool top = row->GetNode()->anchoredPosition.y > -190;
  const float half = markerHeight * 0.5f + panelHeight * 0.5f;
  // With a marker 40 high and a panel 100 high, half is 70; a gap of 8 then gives -62 for a row
  // near the top and 78 for one lower down.
  const float y = top ? gap - half : half + gap;
  if (optimal) uiTrainer->ShowOptimal(top);
  // The panel goes under the row only so that its position can be set relative to it, then returns
  // to the canvas.
  panel->SetParent(row->GetNode(), true);
  panel->anchoredPosition = {panel->anchoredPosition.x, y};
  panel->SetParent(canvasTrainer.Get(), true);
  KeepVerdictBesidePaytable();
}

void GameCore::KeepVerdictBesidePaytable() {
  Node* panel = uiTrainer->GetNode();
  // In pixels from the canvas's own scale: the panel may be popping up, at a scale of its own.
  const float pixelsPerUnit = canvasTrainer->WorldBounds().Size().y / canvasTrainer->Size().y;
  // Written this way round so that NaN, from a canvas without height, returns too; the shift is
  // divided by this number below.
  if (!(pixelsPerUnit > 0)) return;
  const float middle = panel->WorldBounds().Center().y;
  const float half = panel->Size().y * pixelsPerUnit / 2;
  const Rect table = uiPaytable->GetNode()->WorldBounds();
  float shift = 0;
  if (middle + half > table.max.y) shift = table.max.y - (middle + half);
  // When the panel crosses both edges, this shift replaces the one above.
  if (middle - half < table.min.y) shift = table.min.y - (middle - half);
  // The bounds are in pixels and the position in units: at 2 pixels per unit, a shift of 30 moves
  // the panel by 15.
  panel->anchoredPosition.y += shift / pixelsPerUnit;
}

void GameCore::MakeRoomForVerdict() {
  Node* table = uiPaytable->GetNode();
  // Kept from the first call, so that later calls start from the full width and don't narrow the
  // table again. With a width of 600 and a room of 200, the table becomes 400 wide and moves 100
  // to the left.
  if (!fullPaytable_) fullPaytable_ = Vec2(table->anchoredPosition.x, table->sizeDelta.x);
  const bool trainerOn = Stored().GetInt(PlayerPrefKeys::TrainerActive) == 1;
  const float room = trainerOn ? uiTrainer->GetNode()->Size().x + kVerdictGap : 0;
  table->anchoredPosition.x = fullPaytable_->x - room / 2;
  table->sizeDelta.x = fullPaytable_->y - room;
}

void GameCore::ShowTrainerCards() {
  const Hand optimal = OptimalHand(dealHand);
  for (int i = 0; i < kHandSize; ++i) uiCards[i]->FlipInstant(optimal[i]);
}

void GameCore::HideTrainerCards() {
  for (int i = 0; i < kHandSize; ++i) uiCards[i]->FlipInstant(tempPlayerHand[i]);
}

}  // namespace tindlewick
