/*
 * Runs a video poker round for several hands at once, from bet to payout. Deal takes the stake,
 * fills `hands` from the decks and rates the main hand. Draw completes the hands, totals their
 * wins and records the sum as owed before the rows show it. Both leave their second half, DealDone
 * or DrawDone, to the After routine, which waits for the display time and for storage. `hands[0]`
 * belongs to the main row and `hands[i]` to `uiHands[i - 1]`, a pairing that dealing, holding,
 * drawing and rating all rely on.
 */
#include "scenes/game/GameCoreMulti.h"

#include <algorithm>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Bindings.h"
#include "helpers/MathHelper.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/HandDetector.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/MultiHandDecks.h"

namespace tindlewick {
namespace {

/// A screen narrower than this has no room for the options button.
constexpr float kNarrowest = 1.7f;

// Falls back to 0 when no row matches, which is the same answer as for a match in the first row.
int RowIndexOf(const Paytable& table, const CardCombination& combination) {
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (table.rows[i].cc == combination) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

void GameCoreMulti::OnCreate() {
  // The bet-5 button is the single-hand table's.
  RequireBindings(*this, {"bet5Button"});
  if (!CurrentPaytable) CurrentPaytable = Paytables::Create(Paytables::kDefault);
  const int chosen = GameCore::multiHands;
  // Rounds the choice up to a table that has rows: 0 gives 3, 4 gives 5, and anything above 5
  // gives 10.
  tableSize_ = chosen <= 3 ? 3 : chosen <= 5 ? 5 : 10;
  if (chosen != tableSize_)
    Log::Warning("a multi-hand table of " + std::to_string(chosen) + " hands plays " + std::to_string(tableSize_));
  hands.clear();
  uiCards = uiMainHand->cards;
  gamePaytable->Init(CurrentPaytable, betNumber);
  handQuantity = tableSize_;
  SetUp();
  paytablePopup->Hide();
  const Vec2 screen = Engine::I().ScreenSize();
  // The test is on width over height: 16:9 is about 1.78 and keeps the button, 16:10 is 1.6 and
  // hides it.
  if (screen.x / screen.y <= kNarrowest) optionsButton->GetNode()->SetActive(false);
  decks = MultiHandDecks(CurrentPaytable->deck.cards, tableSize_);
  UseRows();
  BetChanged();
}

void GameCoreMulti::UseRows() {
  Node* sets[] = {uiHands3.Get(), uiHands5.Get(), uiHands10.Get()};
  for (Node* set : sets) set->SetActive(false);
  Node* used = tableSize_ == 3 ? sets[0] : tableSize_ == 5 ? sets[1] : sets[2];
  used->SetActive(true);
  uiHands.clear();
  // The order in which the rows are found decides which hand each one shows, since the row at k
  // stands for hand k + 1.
  for (UIHand* row : used->GetAllInChildren<UIHand>(true)) uiHands.emplace_back(row);
  ActivateRows();
}

void GameCoreMulti::ActivateRows() {
  for (int i = 0; i < static_cast<int>(uiHands.size()); ++i) {
    // The main hand has its own row, so one extra row fewer than the hands is lit: 3 hands on the
    // table of 5 light two rows and turn two off.
    if (i < handQuantity - 1) {
      uiHands[i]->Activate();
    } else {
      uiHands[i]->Deactivate();
    }
  }
}

UIHand& GameCoreMulti::RowOf(int hand) const { return hand == 0 ? *uiMainHand : *uiHands[hand - 1]; }

void GameCoreMulti::RefreshTableTexts() {
  selectHandText->text = "SELECT\nHANDS " + std::to_string(handQuantity);
  betPerHandText->text = "BET PER\nHAND " + std::to_string(betNumber);
  gamePaytable->UpdateBet(betNumber);
}

void GameCoreMulti::SetTableButtons(bool enabled) {
  SetInteractable(*seePaysButton, enabled);
  SetInteractable(*handsButton, enabled);
}

// The bet and the hands.

void GameCoreMulti::BetButtonPressed() {
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  // Wraps from kMaxBet back to 1.
  betNumber = betNumber % kMaxBet + 1;
  BetChanged();
}

void GameCoreMulti::ChangeBetTo(int betNum) {
  PlayButtonSound();
  HideCreditsPopup();
  betNumber = betNum;
  BetChanged();
}

void GameCoreMulti::BetUp() {
  ++betNumber;
  BetChanged();
}

void GameCoreMulti::BetDown() {
  --betNumber;
  BetChanged();
}

void GameCoreMulti::UpdatePaysPopup() { paytablePopup->UpdateRedColumns(); }

void GameCoreMulti::HandsButtonPressed() {
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  // `hands` is sized at the deal while the later loops run to `handQuantity`, so a count raised
  // during a round would index past its end.
  if (IsBusy()) return;
  handQuantity = handQuantity >= tableSize_ ? 1 : handQuantity + 1;
  ActivateRows();
  BetChanged();
}

void GameCoreMulti::SeePaysButtonPressed() {
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  paytablePopup->Show(CurrentPaytable);
}

// The guards of Deal are checked when the delay is over, not when it is asked for.
void GameCoreMulti::DealWithDelay(float delay) { StartRoutine(DealLater(delay)); }

Routine GameCoreMulti::DealLater(float delay) {
  co_await Seconds(delay);
  BetChanged();
  Deal();
}

void GameCoreMulti::PutCardOnTopOfDeck(const Card& card, int deckID) { decks.PutOnTop(card, deckID, handQuantity); }

// The round.

Routine GameCoreMulti::After(float seconds, void (GameCoreMulti::*step)()) {
  // The step runs only when both waits are over, so slow storage can hold it back beyond the
  // display time.
  co_await Seconds(seconds);
  co_await UntilStored();
  (this->*step)();
}

void GameCoreMulti::Deal() {
  if (IsBusy() || hasDealed) return;
  // Comes after the other guards, so that a refused deal costs nothing, and before any change to
  // the round, so that a failed bet leaves the table as it was.
  if (!TakeBet()) return;
  Track(CurrentPaytable->dealTrackingIDMulti);
  StopMessage();
  winText->text.clear();
  hasDealed = true;
  SetBusy(true);
  SetAllButtons(false);
  dealIsWinningHand = false;
  hands = decks.Deal(handQuantity);
  // Kept apart from `hands`, which the draw changes; the trainer's verdict and best hold are
  // worked out from these cards.
  dealHand = hands[0];
  if (Stored().GetInt(PlayerPrefKeys::TrainerActive) == 1) StartTrainer(decks.All()[0], hands[0]);
  CheckCombination(false);
  uiMainHand->ShowDeal(hands[0], gameSpeed);
  for (const Handle<UIHand>& row : uiHands) row->ShowDeal();
  SetDealBlinking(false);
  step_ = StartRoutine(After(gameSpeed * kHandSize, &GameCoreMulti::DealDone));
}

void GameCoreMulti::DealDone() {
  if (dealIsWinningHand) {
    PlaySound("win5");
    Haptic(Feedback::SelectionChange);
  }
  OfferDraw();
  numberOfWildCardsInStarthand = HandDetector::Classify(*CurrentPaytable, hands[0]).wildCards;
  UIHand::noCardSound = false;
}

void GameCoreMulti::SelectCardToHold(int index) {
  for (int i = 0; i < handQuantity - 1 && i < static_cast<int>(uiHands.size()); ++i) {
    // The card comes from the row's own hand, hence the shift by one.
    const Card& card = hands[i + 1][index];
    uiHands[i]->cards[index]->HoldSubCard(card.suit, card.value);
  }
}

void GameCoreMulti::DeselectCardToHold(int index) {
  for (int i = 0; i < handQuantity - 1 && i < static_cast<int>(uiHands.size()); ++i) {
    uiHands[i]->cards[index]->UnholdSubCard();
  }
}

void GameCoreMulti::Draw() {
  if (!hasDealed || drawPending_ || !dealButton->interactable) return;
  SetAllButtons(false);
  int held = 0;
  for (int j = 0; j < kHandSize; ++j) {
    UICard& card = *uiCards[j];
    playerCardsHolded[j] = card.isHolded;
    held += card.isHolded ? 1 : 0;
    card.isHoldable = false;
  }
  decks.Draw(hands, playerCardsHolded);
  CheckCombination(true);
  // The win is on disk before any drawn card shows, and paid when they all have.
  CoinBalance::Owe(wonCoinsTotal);
  Stored().Save();
  // Rows are shown one after another, each given the time of its drawn cards, plus one `gameSpeed`
  // after each row with a combination. At a speed of 0.10 with 2 of 5 cards held, `perHand` is
  // 0.3: three hands without a combination start at 0, 0.3 and 0.6, and the wait is 0.9.
  const float perHand = gameSpeed * static_cast<float>(kHandSize - held);
  uiMainHand->ShowDraw(hands[0], gameSpeed, 0);
  float a = uiMainHand->hasCombination ? gameSpeed : 0;
  for (int j = 0; j < handQuantity - 1; ++j) {
    uiHands[j]->ShowDraw(hands[j + 1], gameSpeed, a + perHand * static_cast<float>(j + 1));
    if (uiHands[j]->hasCombination) a += gameSpeed;
  }
  drawPending_ = true;
  const float wait = handQuantity == 1 ? 0 : a + perHand * static_cast<float>(handQuantity);
  step_ = StartRoutine(After(wait, &GameCoreMulti::DrawDone));
}

// At the deal, with `winChash` false, just the main hand's result is shown and the total stays 0.
// At the draw each hand counts: 5 and 15 credits at 25 coins per credit make 500. One hand with
// the highest pay is enough to set `isHighestHand`. The draw must rate before it shows, because
// the row timing reads `hasCombination`.
void GameCoreMulti::CheckCombination(bool winChash) {
  HandDetector::instance().SetPaytable(CurrentPaytable);
  isHighestHand = false;
  wonCoinsTotal = 0;
  const std::int64_t perCredit = CoinsPerBet();
  for (int i = 0; i < handQuantity; ++i) {
    const CardCombination combination = HandDetector::GetHandCombination(*CurrentPaytable, hands[i]);
    UIHand& row = RowOf(i);
    if (combination.IsNone()) {
      if (i == 0 || winChash) row.SetHandResult("", 0, 0);
      continue;
    }
    const int credits = CurrentPaytable->GetCreditAmountForCombination(combination, betNumber);
    const int colorID = RowIndexOf(*CurrentPaytable, combination);
    if (winChash) {
      wonCoinsTotal = MathHelper::SaturatingAdd(wonCoinsTotal, MathHelper::SaturatingMultiply(credits, perCredit));
      if (CurrentPaytable->IsHighestCreditAmountForBet(combination, betNumber)) isHighestHand = true;
      row.SetHandResult(std::string(combination.combinationName), credits, colorID);
    } else if (i == 0) {
      dealIsWinningHand = true;
      row.SetHandResult(std::string(combination.combinationName), credits, colorID);
    }
  }
}

void GameCoreMulti::DrawDone() {
  // Cleared first, so that a SettleDraw called from here on finds nothing pending and cannot pay
  // the round twice.
  drawPending_ = false;
  // HideTrainerCards turns the main row back to these cards after the best hold has been shown.
  tempPlayerHand = hands[0];
  if (wonCoinsTotal != 0) CelebrateWin(wonCoinsTotal, BetCost(), isHighestHand);
  BackToIdle();
  CountRound();
  decks.GiveBack(hands);
  FinishRound();
  UIHand::noCardSound = false;
}

// Ends a draw still being shown at once. The waiting routine is stopped before DrawDone runs
// directly, otherwise it would finish the same round again.
void GameCoreMulti::SettleDraw() {
  if (!drawPending_) return;
  StopRoutine(step_);
  DrawDone();
}

// The trainer's verdict.

void GameCoreMulti::ShowTrainerFeedback() {
  if (combinationDictionary.empty()) return;
  if (AcceptsPlayerHold(Trainer::winPerc())) {
    uiTrainer->ShowOptimal(true);
  } else {
    uiTrainer->ShowNotOptimal(OptimalHand(dealHand));
  }
}

void GameCoreMulti::ShowTrainerCards() {
  uiMessage->TempHide();
  const Hand optimal = OptimalHand(dealHand);
  for (int i = 0; i < kHandSize; ++i) uiCards[i]->FlipInstant(optimal[i]);
}

void GameCoreMulti::HideTrainerCards() {
  uiMessage->TempShow();
  for (int i = 0; i < kHandSize; ++i) uiCards[i]->FlipInstant(tempPlayerHand[i]);
}

}  // namespace tindlewick
