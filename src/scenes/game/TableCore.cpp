#include "scenes/game/TableCore.h"

#include <algorithm>

#include "scenes/CreditText.h"

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveHealth.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "framework/sound/OldSoundManager.h"
#include "helpers/MathHelper.h"
#include "poker/trainers/HoldVerdict.h"
#include "scenes/Scenes.h"
#include "scenes/StoredCount.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/TableOffers.h"
#include "scenes/menus/ModeSelection.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/analytics/AnalyticsManager.h"
#include "widgets/controls/ButtonTextFader.h"

namespace tindlewick {
namespace {

constexpr int kDefaultCoinsPerBet = 5;
constexpr int kDefaultSpeed = 2;
constexpr int kRoundsPerCloudSave = 10;
constexpr int kPlaysBeforeReview = 40;
constexpr float kMessageAtStart = 2;
constexpr float kMessageAfterRound = 3;
constexpr float kPackDelay = 0.5f;
constexpr int kMostActivePacks = 1;
/// A bigger win than this many bets sounds like a big one.
constexpr int kBigWinBets = 4;

StoredSettings& Stored() { return Engine::I().Stored(); }

}  // namespace

std::int64_t TableCore::CoinsPerBet() {
  const int stored = Stored().GetInt(PlayerPrefKeys::CoinsPerBet);
  return stored > 0 ? stored : kDefaultCoinsPerBet;
}

int TableCore::GameSpeedSetting() {
  const int stored = Stored().GetInt(PlayerPrefKeys::GameSpeed, kDefaultSpeed);
  return stored >= 1 && stored <= 3 ? stored : kDefaultSpeed;
}

Routine TableCore::UntilStored() {
  while (!Stored().HasLanded()) co_await NextFrame();
}

void TableCore::SetUp() {
  // Reading the balance stores the starting coins when there is none, and keeps a damaged text aside.
  CoinBalance::SettleWhatWasDecided();
  CoinBalance::Get();
  if (Stored().GetInt(PlayerPrefKeys::CoinsPerBet) <= 0) {
    Stored().SetInt(PlayerPrefKeys::CoinsPerBet, kDefaultCoinsPerBet);
  }
  if (winText) winText->text.clear();
  if (modeNameText) modeNameText->text = Machine()->modeName;
  PrepareTrainer();
  if (uiMessage) {
    uiMessage->Init(Machine()->modeName);
    uiMessage->Hide();
  }
  ShowMessageAfter(kMessageAtStart);
  SaveHealth::OnChange().Add(this, &TableCore::TellOfSaving);
  if (SaveHealth::IsFailing()) TellOfSaving(true);
  for (const Handle<ScenePopup>* popup :
       {&creditsPopup, &noCreditsPopup, &optionsPopup, &shopPopup, &bonusPopup, &rateUsPopup, &packPopup}) {
    if (*popup) (*popup)->Hide();
  }
  if (uiTrainer) uiTrainer->Hide();
  if (debugPopup) {
    debugPopup->Init(Machine()->deck);
    debugPopup->Hide();
  }
  if (offerwallHander) offerwallHander->SetUpdateCashAction({this, &TableCore::BetChanged});
  SetDealBlinking(true);
}

// Texts.

void TableCore::BetChanged() {
  const std::int64_t v = CoinsPerBet();
  // The ticker counts in a win that the balance already holds.
  const std::int64_t coins =
      std::max<std::int64_t>(GameCore::coins - MathHelper::SaturatingMultiply(justWonCredits, v), 0);
  if (betText) betText->text = "BET " + std::to_string(betNumber);
  if (cashText) cashText->text = "CASH " + Scenes::Dollars(coins);
  if (creditsText) creditsText->text = "CREDIT " + std::to_string(coins / v);
  if (creditsButtonText) creditsButtonText->text = CreditValueText(v);
  if (winText && justWonCoins > 0) winText->text = "WIN " + std::to_string(justWonCoins / v - justWonCredits);
  RefreshTableTexts();
}

void TableCore::ChangeCoinsPerBet(int amount) {
  Stored().SetInt(PlayerPrefKeys::CoinsPerBet, amount);
  BetChanged();
}

// The ticker.

// A win is the player's, and on disk, as soon as it is paid; the ticker only counts it into the texts.
void TableCore::AddCoins(std::int64_t amount) {
  InstantGetCoinsFromTicker();
  justWonCoins = amount;
  justWonCredits = amount / CoinsPerBet();
  CoinBalance::Grant(MathHelper::SaturatingMultiply(justWonCredits, CoinsPerBet()));
  CoinBalance::Owe(0);
  Stored().Save();
  coinTickerTimeCounter = 0;
  BetChanged();
}

void TableCore::InstantGetCoinsFromTicker() {
  justWonCredits = 0;
  loopWinSound = false;
  BetChanged();
}

// A stake is on disk before the cards it buys show.
void TableCore::ReduceCoins(std::int64_t amount) {
  CoinBalance::Grant(-amount);
  Stored().Save();
  BetChanged();
}

void TableCore::RunTicker() {
  if (justWonCredits <= 0) return;
  const float delta = Time::Delta();
  coinTickerTimeCounter -= delta;
  if (loopWinSound) {
    loopWinSoundCounter += delta;
    if (loopWinSoundCounter >= kLoopSeconds) {
      loopWinSoundCounter = 0;
      PlaySound("win7_loop");
      if (++hapticFeedbackCounter <= kLoopHaptics) Haptic(Feedback::ImpactMedium);
    }
  }
  if (coinTickerTimeCounter > 0) return;
  coinTickerTimeCounter = kTickSeconds;
  --justWonCredits;
  BetChanged();
}

void TableCore::OnUpdate() {
  RunTicker();
  WatchBonus();
  WatchBackKey();
}

void TableCore::OnPause(bool isPaused) {
  if (isPaused) InstantGetCoinsFromTicker();
}

void TableCore::OnQuit() {
  SettleDraw();
  SettleDouble();
  InstantGetCoinsFromTicker();
}

// Every frame besides.

void TableCore::WatchBonus() {
  TableOffers* offers = TableOffers::Plugged();
  if (!offers || offers->GiftRemainingSeconds() > 0) {
    bonusPopupShown = false;
    return;
  }
  if (bonusPopupShown || !bonusPopup) return;
  bonusPopupShown = true;
  bonusPopup->Show({this, &TableCore::BetChanged});
}

// A press with a popup open is that popup's, even one that the back key does not close.
void TableCore::WatchBackKey() {
  if (!menuButton || !menuButton->interactable || ScenePopup::Frontmost()) return;
  if (Input::I().TakeBackPress()) MenuButtonPressed();
}

// Buttons.

void TableCore::DealButtonPressed() {
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  if (hasDealed) {
    Draw();
  } else {
    Deal();
  }
}

void TableCore::DebugDeal(const Hand& cards) {
  std::string dealt;
  for (const Card& card : cards) dealt += " " + card.ToString();
  Log::Info("DebugDeal" + dealt);
  if (!hasDealed && !busy_) Deal();
}

void TableCore::CreditsButtonPressed() {
  PlayButtonSound();
  InstantGetCoinsFromTicker();
  ForgoDoubleUp();
  if (creditsPopup) creditsPopup->Show({this, &TableCore::BetChanged});
}

void TableCore::BuyCoinsButtonPressed() {
  PlayButtonSound();
  Track(AnalyticsHandlerAdjust::ADD_COINS_BUTTON_GAMEPLAY_PAGE);
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  if (shopPopup) shopPopup->Show({this, &TableCore::BetChanged});
}

void TableCore::OptionsButtonPressed() {
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  if (optionsPopup) optionsPopup->Show({this, &TableCore::BetChanged});
}

void TableCore::MenuButtonPressed() {
  // A second finger may press it in the frame in which a round or a double-up begins: the table is not left then.
  if (busy_ || hasDealed) return;
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  ModeSelection::fromGameScreen = true;
  isLeaving_ = true;
  Scenes::Load(Scenes::kModeSelection);
}

void TableCore::ShowAd() {
  if (Stored().GetInt(PlayerPrefKeys::IsAmbientOn) != 1) return;
  if (OldSoundManager* sound = OldSoundManager::instance()) sound->ChangeVolumeSound(OldSoundManager::kMusic, 0);
}

void TableCore::OnInterstitialAdClosed() {
  if (Stored().GetInt(PlayerPrefKeys::IsAmbientOn) != 1) return;
  if (OldSoundManager* sound = OldSoundManager::instance()) sound->ChangeVolumeSound(OldSoundManager::kMusic, 1);
}

// The round.

std::int64_t TableCore::BetCost() const {
  return MathHelper::SaturatingMultiply(MathHelper::SaturatingMultiply(betNumber, CoinsPerBet()), HandCount());
}

bool TableCore::TakeBet() {
  // The table goes at the end of this frame, and a round begun now would go with it.
  if (isLeaving_) return false;
  const std::int64_t cost = BetCost();
  if (GameCore::coins < cost) {
    if (noCreditsPopup) noCreditsPopup->Show({this, &TableCore::BetChanged});
    SetAllButtons(true);
    SetDealBlinking(true);
    return false;
  }
  gameSpeed = GameSpeeds()[GameSpeedSetting() - 1];
  if (uiTrainer) uiTrainer->Hide();
  justWonCoins = 0;
  ReduceCoins(cost);
  return true;
}

void TableCore::SetAllButtons(bool enabled) {
  for (const Handle<Button>* button : {&dealButton, &bet5Button, &bet1Button, &creditsButton, &menuButton}) {
    SetInteractable(*button, enabled);
  }
  // Plainly, unless the template gives them a fader for their look.
  for (const Handle<Button>* button : {&optionsButton, &buyCoinsButton}) SetInteractable(*button, enabled);
  SetTableButtons(enabled);
  ShowDealGlow();
}

void TableCore::SetInteractable(const Handle<Button>& button, bool enabled) {
  if (!button) return;
  if (auto* fader = button->GetNode()->Get<ButtonTextFader>()) return fader->SetInteractible(enabled);
  button->interactable = enabled;
}

void TableCore::SetDealBlinking(bool blinking) {
  dealBlinks_ = blinking;
  ShowDealGlow();
}

void TableCore::ShowDealGlow() {
  // The glow invites a tap, which a disabled button does not take.
  if (dealButtonBlink) dealButtonBlink->SetActive(dealBlinks_ && dealButton && dealButton->interactable);
}

void TableCore::CelebrateWin(std::int64_t won, std::int64_t betCost, bool topPrize) {
  AddCoins(won);
  SaveToCloud();
  StoredSettings& stored = Stored();
  if (stored.GetInt(PlayerPrefKeys::NumberOfPlays) >= kPlaysBeforeReview &&
      stored.GetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt) == 0 && won > betCost) {
    stored.SetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt, 1);
    if (rateUsPopup) rateUsPopup->Show({this, &TableCore::BetChanged});
  }
  if (won < MathHelper::SaturatingMultiply(betCost, kBigWinBets)) {
    PlaySound("win3");
    return Haptic(Feedback::ImpactMedium);
  }
  Haptic(Feedback::Success);
  if (!topPrize) return PlaySound("win7");
  isHighestHand = true;
  loopWinSound = true;
  loopWinSoundCounter = 0;
  hapticFeedbackCounter = 0;
  PlaySound("win7_loop");
}

void TableCore::CountRound() {
  if (++gamesPlayedCounter >= kRoundsPerCloudSave) {
    gamesPlayedCounter = 0;
    SaveToCloud();
  }
}

void TableCore::OfferDraw() {
  SetInteractable(dealButton, true);
  dealButtonText->text = kDrawLabel;
  if (offerwallHander) offerwallHander->CheckForCredits();
}

void TableCore::BackToIdle() {
  hasDealed = false;
  SetAllButtons(true);
  dealButtonText->text = kDealLabel;
  SetDealBlinking(true);
}

void TableCore::FinishRound() {
  if (isHighestHand) {
    StopMessage();
    if (uiMessage) uiMessage->Show(kTopPrizeMessage);
  } else {
    ShowMessageAfter(kMessageAfterRound);
  }
  if (Stored().GetInt(PlayerPrefKeys::TrainerActive) == 1 && !isWaitingForTrainer && !combinationDictionary.empty()) {
    ShowTrainerFeedback();
  }
  const int plays = CountUp(PlayerPrefKeys::NumberOfPlays);
  SetBusy(false);
  OfferPack(plays);
}

void TableCore::OfferPack(int plays) {
  std::string pack;
  for (const char* key : {PlayerPrefKeys::starterPackStartDate, PlayerPrefKeys::expertPackStartDate,
                          PlayerPrefKeys::highrollerPackStartDate}) {
    if (GameCore::debugPackID == key) pack = key;
  }
  if (!pack.empty()) {
    GameCore::debugPackID.clear();
  } else {
    pack = PackForPlays(plays);
  }
  if (!pack.empty()) StartRoutine(ShowPackLater(std::move(pack)));
}

Routine TableCore::ShowPackLater(std::string packKey) {
  co_await Seconds(kPackDelay);
  TableOffers* offers = TableOffers::Plugged();
  if (!offers || offers->ActivePackQuantity() > kMostActivePacks) co_return;
  offers->ActivatePack(packKey);
  if (packPopup) packPopup->ShowFor(packKey, {this, &TableCore::BetChanged});
}

// The message line.

void TableCore::StopMessage() {
  StopRoutine(showMessage);
  if (uiMessage) uiMessage->Hide();
}

void TableCore::ShowMessageAfter(float seconds) {
  StopRoutine(showMessage);
  showMessage = StartRoutine(ShowMessageLater(seconds));
}

Routine TableCore::ShowMessageLater(float seconds) {
  co_await Seconds(seconds);
  if (!uiMessage) co_return;
  // While progress is not saved, the line says so rather than its hints.
  SaveHealth::IsFailing() ? uiMessage->Show(kNotSaved) : uiMessage->Show();
}

// Saving.

void TableCore::TellOfSaving(bool failing) {
  if (!uiMessage) return;
  if (!failing) return uiMessage->Show(kSavedAgain);
  StopRoutine(showMessage);
  uiMessage->Show(kNotSaved);
}

// The trainer.

void TableCore::PrepareTrainer() const {
  if (Stored().GetInt(PlayerPrefKeys::TrainerActive) == 1) DrawCensus::Prepare(Machine());
}

void TableCore::StartTrainer(std::span<const Card> deck, const Hand& hand) {
  StopRoutine(startTrainer);
  startTrainer = StartRoutine(Trainer::checkOdds(deck, hand, this, Machine(), betNumber));
  isWaitingForTrainer = true;
}

void TableCore::TrainerDone(const HoldTotals& totals) {
  combinationDictionary = totals;
  isWaitingForTrainer = false;
  // While a round or a double-up is being played out the verdict waits; the end of the round shows it.
  if (!hasDealed && !IsBusy()) ShowTrainerFeedback();
}

int TableCore::GetPlayerCreditsFromTrainer() const {
  return HoldVerdict::CreditsOf(combinationDictionary, playerCardsHolded);
}

bool TableCore::AcceptsPlayerHold() {
  trainerCardsHolded = HoldVerdict::AcceptedHold(combinationDictionary, playerCardsHolded, numberOfWildCardsInStarthand,
                                                 Trainer::winPerc());
  return trainerCardsHolded == playerCardsHolded;
}

Hand TableCore::OptimalHand() const {
  Hand optimal;
  for (int i = 0; i < kHandSize; ++i) {
    optimal[i] = trainerCardsHolded[i] ? dealHand[i] : Card{Card::Suit::Club, Card::Value::Nothing};
  }
  return optimal;
}

// Small services.

void TableCore::HideCreditsPopup() {
  if (creditsPopup) creditsPopup->Hide();
}

void TableCore::PlayButtonSound() { PlaySound(GameCore::buttonSoundID); }

void TableCore::PlaySound(const std::string& name) {
  if (OldSoundManager* sound = OldSoundManager::instance()) sound->PlaySound(name);
}

void TableCore::PlaySoundWithDelay(const std::string& name, float seconds) {
  if (OldSoundManager* sound = OldSoundManager::instance()) sound->PlaySoundWithDelay(name, seconds);
}

void TableCore::Haptic(Feedback type) {
  if (auto* haptics = HapticFeedbackController::instance()) haptics->Trigger(type);
}

void TableCore::Track(const std::string& eventID) {
  if (!eventID.empty()) AnalyticsManager::instance().TrackEvent(eventID);
}

void TableCore::SaveToCloud() {
  if (TableOffers* offers = TableOffers::Plugged()) offers->SaveDataToCloud();
}

}  // namespace tindlewick
