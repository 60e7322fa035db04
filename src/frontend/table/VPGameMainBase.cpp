#include "frontend/table/VPGameMainBase.h"

#include "data/player/PDM.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "framework/MessageManger.h"
#include "framework/extensions/AttachDataExtention.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundType.h"
#include "frontend/common/StoredChoices.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "frontend/table/VideoPokerToolUICtrl.h"
#include "helpers/MathHelper.h"
#include "poker/PokerCF.h"
#include "rulebook/VPGameEvent.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/HandDetector.h"
#include "rulebook/trainers/HoldVerdict.h"
#include "services/ads/AdsSuperManager.h"

namespace tindlewick {
namespace {

constexpr std::string_view kCombinationKey = "cm";

Action Flip(VPPokerCtrl* view) {
  return {view, [view] {
            PokerCF::PlaySound(SoundType::card_flip);
            view->SetBackAndFace(false);
          }};
}

}  // namespace

void VPGameMainBase::OnCreate() {
  I = this;
  if (!CurrentPaytable) CurrentPaytable = Paytables::Create(Paytables::kDefault);
  tableDecks = TableDeck(CurrentPaytable->deck.cards);
  BetCount = StoredChoices::BetCount();
  BetPerHandMulti = StoredChoices::BetPerHand();
  HandDetector::instance().SetPaytable(CurrentPaytable);
  StartRoutine(PrepareTrainerOnceShown());
  UIBinding::OnCreate();
}

void VPGameMainBase::CloseGameMain() { UIManager::I().Close(GameMainAsset); }

// The bet.

void VPGameMainBase::DoBetChange(int value) {
  if (GameNowState != VPGameState::None) return;
  PlayerGOD::w().LastBetCount = BetCount = value;
  MessageManger::SendMessage(VPGameEvent::BetCountChange);
}

void VPGameMainBase::AddPerHandBetMulti(int value) { SetPerPerHandBetMulti(BetPerHandMulti + value); }

void VPGameMainBase::SetPerPerHandBetMulti(int value) {
  if (GameNowState != VPGameState::None) return;
  if (value > kMaxBet) value = 1;
  if (value <= 0) value = kMaxBet;
  PlayerGOD::w().LastBetPerHand = BetPerHandMulti = value;
  MessageManger::SendMessage(VPGameEvent::PerHandBetMutliChange);
}

void VPGameMainBase::SelectHandChange() {
  if (GameNowState != VPGameState::None) return;
  PlayerGOD::w().LastSelectHandCount = MultiHands = MultiHands % PokerCF::MaxHandCount + 1;
  MessageManger::SendMessage(VPGameEvent::SelectHandCountChange);
}

std::int64_t VPGameMainBase::GetCreditCount() const { return BetCount == 0 ? 0 : PlayerGD::r().CoinCount / BetCount; }

// The deal.

bool VPGameMainBase::DealStart() { return PDM::ChangeCoin(-BetCount * BetPerHandMulti * MultiHands); }

void VPGameMainBase::DoDeal() {
  if (!IsIdle()) return;
  if (!DealStart()) return ListChargeUICtrl::Show();
  PDM::Commit();

  HiddenTrainResult();
  TotalWinCount = 0;
  IsDoubled = false;
  if (isShuffleDeck) tableDecks.ShuffleDeck();
  GameNowState = VPGameState::Deal;
  MessageManger::SendMessage(VPGameEvent::DealStart);
  TurnDown(mainPokers);
  for (const TableHand& hand : slovePokers) TurnDown(hand.views);

  Sequence& reveal = StartReveal();
  for (VPPokerCtrl* view : mainPokers) {
    view->SetCard(tableDecks.GetDeckTop());
    reveal.Call(Flip(view));
    if (view != mainPokers.back()) reveal.Pause(PokerCF::FlipInterval());
  }
  if (PlayerGOD::r().IsActiveTrainer) {
    trainerResult.reset();
    nowTrainId =
        VPTrainer::StartTrain(VPPokersToCards(mainPokers), tableDecks.Cards(), CurrentPaytable, BetPerHandMulti);
  }
  reveal.Call({this, [this] {
                 ShowDealMainPokerTip();
                 GameNowState = VPGameState::DealFinish;
                 MessageManger::SendMessage(VPGameEvent::DealFinish);
               }});
}

void VPGameMainBase::OnMainPokerClick(VPPokerCtrl* card) {
  if (GameNowState == VPGameState::DealFinish) ToggleHold(*card);
  if (GameNowState == VPGameState::Double) DoDoubleClickPoker(*card);
}

void VPGameMainBase::ToggleHold(VPPokerCtrl& card) {
  PokerCF::PlaySound(SoundType::hold_card);
  card.SetPokerIsHold(!card.IsHold);
  for (const TableHand& hand : usedSlovePokers) {
    VPPokerCtrl& twin = *hand.views[card.Id];
    twin.SetCard(card.IsHold ? card.PokerCard : std::nullopt);
    twin.SetBackAndFace(!card.IsHold);
    twin.SetPokerIsHold(card.IsHold);
  }
}

// The draw.

void VPGameMainBase::DoDraw() {
  if (GameNowState != VPGameState::DealFinish) return;
  GameNowState = VPGameState::Draw;
  MessageManger::SendMessage(VPGameEvent::DrawStart);

  dealCardData = VPPokersToCards(mainPokers);
  std::ranges::transform(mainPokers, handHoldData.begin(), &VPPokerCtrl::IsHold);
  tableDecks.StartDraw(dealCardData, handHoldData);

  Sequence& reveal = StartReveal();
  std::int64_t decided = 0;
  for (const TableHand& hand : HandsInPlay()) {
    DrawHand(hand, reveal);
    decided = MathHelper::SaturatingAdd(decided, WinOf(GetCombination(hand.views)));
  }
  // The win is paid when all the drawn cards have shown.
  PDM::Decide(decided);
  reveal.Call({this, &VPGameMainBase::EndRound});
}

// What the round has decided is on disk before it shows.
Sequence& VPGameMainBase::StartReveal() { return Tweens::StartSequence(this).Until(PDM::IsCommitted); }

void VPGameMainBase::DrawHand(const TableHand& hand, Sequence& reveal) {
  tableDecks.StartHand();
  TrikerDeckPoker(hand.views);
  for (VPPokerCtrl* view : hand.views) {
    if (view->IsHold) continue;
    view->SetBackAndFace(true);
    // NOLINTNEXTLINE(bugprone-optional-value-conversion): a draw always has a card; value() stops a hand with a hole.
    view->SetCard(tableDecks.Draw().value());
    reveal.Call(Flip(view)).Pause(PokerCF::FlipInterval());
  }
  reveal.Call({this, [this, hand] {
                 Classify(hand);
                 OnPerPokerListDrawFinish(hand);
               }});
}

void VPGameMainBase::Classify(const TableHand& hand) {
  AttachDataExtention::AddData(hand.container, this, kCombinationKey, GetCombination(hand.views));
}

void VPGameMainBase::ChekDrawResult() {
  HandDetector::instance().SetPaytable(CurrentPaytable);
  for (const TableHand& hand : HandsInPlay()) TotalWinCount += WinOf(hand.container);
}

void VPGameMainBase::DrawFinish() {
  if (TotalWinCount > 0) {
    PDM::ChangeCoin(TotalWinCount);
    PokerCF::PlaySound(SoundType::win);
  }
  if (PlayerGOD::r().LucklyTimes > 0) --PlayerGOD::w().LucklyTimes;
}

void VPGameMainBase::PayRound() {
  ChekDrawResult();
  GameNowState = VPGameState::None;
  DrawFinish();
  PDM::Decide(0);
  tableDecks.EndDraw();
  ++PlayerGOD::w().DealTimes;
}

void VPGameMainBase::EndRound() {
  PayRound();
  if (PlayerGOD::r().IsActiveTrainer) ShowTrainResult();
  MessageManger::SendMessage(VPGameEvent::DrawFinish);
  AdsSuperManager::I().OnClickNextOrReplayFiveTimeShowAds({});
}

void VPGameMainBase::SettleDecidedResult() {
  Tweens::Stop(this);
  if (doubleResult_) PayDouble();
  if (GameNowState != VPGameState::Draw) return;
  for (const TableHand& hand : HandsInPlay()) Classify(hand);
  PayRound();
}

// The trainer.

void VPGameMainBase::PrepareTrainer() const {
  if (PlayerGOD::r().IsActiveTrainer) DrawCensus::Prepare(CurrentPaytable);
}

Routine VPGameMainBase::PrepareTrainerOnceShown() {
  co_await EndOfFrame();
  PrepareTrainer();
}

void VPGameMainBase::OnTrainerFinish(const TrainerResult& message) {
  if (message.Id == nowTrainId) trainerResult = message;
}

bool VPGameMainBase::IsBestHold() const {
  return !trainerResult || HoldVerdict::IsGoodEnoughHold(*trainerResult, handHoldData, numberOfWildCardsInStarthand);
}

// The hands.

void VPGameMainBase::TurnDown(const PokerViews& views) {
  for (VPPokerCtrl* view : views) {
    view->SetPokerIsHold(false);
    view->SetBackAndFace(true);
  }
}

Hand VPGameMainBase::VPPokersToCards(const PokerViews& views) {
  Hand cards;
  std::ranges::transform(views, cards.begin(), [](const VPPokerCtrl* view) { return view->PokerCard.value(); });
  return cards;
}

CardCombination VPGameMainBase::GetCombination(const PokerViews& views) const {
  return HandDetector::GetHandCombination(*CurrentPaytable, VPPokersToCards(views));
}

CardCombination VPGameMainBase::GetCombination(Node* container) const {
  return AttachDataExtention::GetData(container, this, kCombinationKey, HandDetector::CardCombinationNone);
}

std::int64_t VPGameMainBase::WinOf(Node* container) const { return WinOf(GetCombination(container)); }

std::int64_t VPGameMainBase::WinOf(const CardCombination& combination) const {
  return BetCount * CurrentPaytable->GetCreditAmountForCombination(combination, BetPerHandMulti);
}

std::vector<TableHand> VPGameMainBase::HandsInPlay() const {
  std::vector<TableHand> hands = {{mainPokerList, mainPokers}};
  hands.insert(hands.end(), usedSlovePokers.begin(), usedSlovePokers.end());
  return hands;
}

}  // namespace tindlewick
