/*
 * Runs the steps of a round that the tables share and leaves the deal, the draw and the showing of
 * the verdict to overrides. DealButtonPressed picks Deal or Draw by hasDealed, TakeBet checks and
 * takes the stake, CelebrateWin pays, and FinishRound starts the message, counts the play and
 * clears the busy flag. Stakes and wins go through CoinBalance and are saved before the texts are
 * refreshed; the ticker only moves what the texts show. The popups and the offerwall get
 * BetChanged as their callback, so that their changes reach the texts.
 */
#include "scenes/game/TableCore.h"

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "helpers/MathHelper.h"
#include "scenes/SceneSound.h"
#include "scenes/Scenes.h"
#include "scenes/StoredCount.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/TableOffers.h"
#include "scenes/game/TableTexts.h"
#include "scenes/menus/ModeSelection.h"
#include "scenes/popups/BackKey.h"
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
  // Stores the fallback too, so that a direct reader of the key finds the value that CoinsPerBet
  // returns.
  if (Stored().GetInt(PlayerPrefKeys::CoinsPerBet) <= 0) {
    Stored().SetInt(PlayerPrefKeys::CoinsPerBet, kDefaultCoinsPerBet);
  }
  winText->text.clear();
  modeNameText->text = Machine()->modeName;
  StartRoutine(PrepareTrainerOnceShown());
  messageLine_.SetUp(*this, *uiMessage, Machine()->modeName, kMessageAtStart);
  for (const Handle<ScenePopup>* popup :
       {&creditsPopup, &noCreditsPopup, &optionsPopup, &shopPopup, &bonusPopup, &rateUsPopup, &packPopup}) {
    (*popup)->Hide();
  }
  uiTrainer->Hide();
  debugPopup->Init(Machine()->deck);
  debugPopup->Hide();
  offerwallHander->SetUpdateCashAction({this, &TableCore::BetChanged});
  SetDealBlinking(true);
}

// Texts.

void TableCore::BetChanged() {
  TableTexts texts = TableTexts::Of(GameCore::coins, CoinsPerBet(), betNumber, *this);
  betText->text = std::move(texts.bet);
  cashText->text = std::move(texts.cash);
  creditsText->text = std::move(texts.credits);
  creditsButtonText->text = std::move(texts.creditValue);
  // Without a value here, the win text on show stays as it is.
  if (texts.win) winText->text = std::move(*texts.win);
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
  StartTicker(amount, CoinsPerBet());
  // The grant is made from the ticker's credits and not from the amount passed in: 40 credits at 5
  // coins each add 200.
  CoinBalance::Grant(MathHelper::SaturatingMultiply(justWonCredits, CoinsPerBet()));
  // The cleared debt and the grant go out with the same Save.
  CoinBalance::Owe(0);
  Stored().Save();
  BetChanged();
}

void TableCore::InstantGetCoinsFromTicker() {
  // The rest is counted in before the refresh, so the texts show the full sum. The balance is not
  // touched, because AddCoins has already paid the win whole.
  CollectTicker();
  StopLoop();
  BetChanged();
}

// A stake is on disk before the cards it buys show.
void TableCore::ReduceCoins(std::int64_t amount) {
  // The caller makes sure that the balance covers the amount, as TakeBet does.
  CoinBalance::Grant(-amount);
  Stored().Save();
  BetChanged();
}

void TableCore::RunTicker() {
  if (!IsTicking()) return;
  const float delta = Time::Delta();
  if (const Beat beat = LoopBeat(delta); beat != Beat::None) {
    PlaySound(TopPrizeLoop::kSound);
    if (beat == Beat::SoundAndPulse) Haptic(Feedback::ImpactMedium);
  }
  // The texts are rebuilt only in a frame in which the ticker has counted.
  if (TickerCounts(delta)) BetChanged();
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
  // Settling comes before the ticker is emptied, so that a payment made here is counted out as
  // well.
  SettleDraw();
  SettleDouble();
  InstantGetCoinsFromTicker();
}

// Every frame besides.

void TableCore::WatchBonus() {
  TableOffers* offers = TableOffers::Plugged();
  // The flag makes the popup open once for each gift. It falls while the gift's time is still
  // running or no offers are plugged in, and the popup opens in the first frame in which the time
  // is up.
  if (!offers || offers->GiftRemainingSeconds() > 0) {
    bonusPopupShown = false;
    return;
  }
  if (bonusPopupShown) return;
  bonusPopupShown = true;
  bonusPopup->Show({this, &TableCore::BetChanged});
}

void TableCore::WatchBackKey() {
  // The back key goes through the menu button's handler and so is refused during a round as well.
  if (BackKey::TakeForScreen(*menuButton)) MenuButtonPressed();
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
  Log::Debug("DebugDeal" + dealt);
  // While a hand waits for its draw or the table is busy, the call logs the cards and does nothing
  // more.
  if (!hasDealed && !busy_) Deal();
}

void TableCore::CreditsButtonPressed() {
  PlayButtonSound();
  InstantGetCoinsFromTicker();
  ForgoDoubleUp();
  creditsPopup->Show({this, &TableCore::BetChanged});
}

void TableCore::BuyCoinsButtonPressed() {
  PlayButtonSound();
  Track(AnalyticsHandlerAdjust::ADD_COINS_BUTTON_GAMEPLAY_PAGE);
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  shopPopup->Show({this, &TableCore::BetChanged});
}

void TableCore::OptionsButtonPressed() {
  PlayButtonSound();
  HideCreditsPopup();
  InstantGetCoinsFromTicker();
  optionsPopup->Show({this, &TableCore::BetChanged});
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
  if (Stored().GetInt(PlayerPrefKeys::IsAmbientOn) == 1) SceneSound::SetMusicFactor(0);
}

void TableCore::OnInterstitialAdClosed() {
  if (Stored().GetInt(PlayerPrefKeys::IsAmbientOn) == 1) SceneSound::SetMusicFactor(1);
}

// The round.

std::int64_t TableCore::BetCost() const {
  // A bet of 5 at 5 coins a credit on 10 hands costs 250 coins. Saturating keeps a huge stored
  // credit value from wrapping round to a small or negative cost, which the comparison in TakeBet
  // would let through.
  return MathHelper::SaturatingMultiply(MathHelper::SaturatingMultiply(betNumber, CoinsPerBet()), HandCount());
}

bool TableCore::TakeBet() {
  // The table goes at the end of this frame, and a round begun now would go with it.
  if (isLeaving_) return false;
  const std::int64_t cost = BetCost();
  // A balance equal to the cost is enough.
  if (GameCore::coins < cost) {
    noCreditsPopup->Show({this, &TableCore::BetChanged});
    SetAllButtons(true);
    SetDealBlinking(true);
    return false;
  }
  // The setting counts from 1 and the array from 0, so setting 2 takes the middle entry.
  // GameSpeedSetting has already turned anything outside 1 to 3 into 2.
  gameSpeed = GameSpeeds()[GameSpeedSetting() - 1];
  uiTrainer->Hide();
  // Reset before ReduceCoins, whose text refresh is handed this ticker.
  justWonCoins = 0;
  ReduceCoins(cost);
  return true;
}

void TableCore::SetAllButtons(bool enabled) {
  for (const Handle<Button>* button :
       {&dealButton, &bet1Button, &creditsButton, &menuButton, &optionsButton, &buyCoinsButton}) {
    SetInteractable(**button, enabled);
  }
  if (bet5Button) SetInteractable(*bet5Button, enabled);
  SetTableButtons(enabled);
  // The glow depends on whether the deal button is enabled, so it is worked out again once the
  // buttons have changed.
  ShowDealGlow();
}

void TableCore::SetInteractable(Button& button, bool enabled) {
  if (auto* fader = button.GetNode()->Get<ButtonTextFader>()) return fader->SetInteractible(enabled);
  button.interactable = enabled;
}

void TableCore::SetDealBlinking(bool blinking) {
  dealBlinks_ = blinking;
  ShowDealGlow();
}

void TableCore::ShowDealGlow() {
  // The glow invites a tap, which a disabled button does not take.
  dealButtonBlink->SetActive(dealBlinks_ && dealButton->interactable);
}

void TableCore::CelebrateWin(std::int64_t won, std::int64_t betCost, bool topPrize) {
  AddCoins(won);
  SaveToCloud();
  StoredSettings& stored = Stored();
  if (stored.GetInt(PlayerPrefKeys::NumberOfPlays) >= kPlaysBeforeReview &&
      stored.GetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt) == 0 && won > betCost) {
    // The flag is stored before the popup opens, so later wins do not ask again. A win that merely
    // equals the bet does not get here.
    stored.SetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt, 1);
    rateUsPopup->Show({this, &TableCore::BetChanged});
  }
  // For a cost of 25 coins the limit is 100: a win of 99 gets the small sound, 100 the big one. A
  // win below the limit returns here, so topPrize counts only from the limit up.
  if (won < MathHelper::SaturatingMultiply(betCost, kBigWinBets)) {
    PlaySound("win3");
    return Haptic(Feedback::ImpactMedium);
  }
  Haptic(Feedback::Success);
  if (!topPrize) return PlaySound("win7");
  // FinishRound reads this and shows the top prize's text instead of starting the wait for the
  // turns.
  isHighestHand = true;
  StartLoop();
  PlaySound(TopPrizeLoop::kSound);
}

void TableCore::CountRound() {
  // The count goes up before the comparison, so the tenth call saves and starts again from 0.
  if (++gamesPlayedCounter >= kRoundsPerCloudSave) {
    gamesPlayedCounter = 0;
    SaveToCloud();
  }
}

void TableCore::OfferDraw() {
  // The other buttons keep their state here; BackToIdle enables them all.
  SetInteractable(*dealButton, true);
  dealButtonText->text = kDrawLabel;
  offerwallHander->CheckForCredits();
}

void TableCore::BackToIdle() {
  // The next press of the deal button deals again. busy_ falls only in FinishRound, and until then
  // MenuButtonPressed refuses to leave.
  hasDealed = false;
  SetAllButtons(true);
  dealButtonText->text = kDealLabel;
  SetDealBlinking(true);
}

void TableCore::FinishRound() {
  if (isHighestHand) {
    messageLine_.ShowTopPrize();
  } else {
    ShowMessageAfter(kMessageAfterRound);
  }
  // A verdict that came during the round was kept by TrainerDone and shows now. One that comes
  // later is shown by TrainerDone itself, since hasDealed is false by then.
  if (Stored().GetInt(PlayerPrefKeys::TrainerActive) == 1 && HasVerdict()) ShowTrainerFeedback();
  const int plays = CountUp(PlayerPrefKeys::NumberOfPlays);
  SetBusy(false);
  OfferPack(plays);
}

void TableCore::OfferPack(int plays) {
  std::string pack;
  for (const char* key : {PlayerPrefKeys::starterPackStartDate, PlayerPrefKeys::expertPackStartDate,
                          PlayerPrefKeys::highrollerPackStartDate}) {
    // A debug id counts only if it names one of these three packs. It then takes the place of the
    // rule by plays, and no seen-flag is set.
    if (GameCore::debugPackID == key) pack = key;
  }
  if (!pack.empty()) {
    // Cleared so that it forces one offer and not one after every round.
    GameCore::debugPackID.clear();
  } else {
    pack = PackForPlays(plays);
  }
  if (!pack.empty()) StartRoutine(ShowPackLater(std::move(pack)));
}

std::string TableCore::PackForPlays(int plays) {
  StoredSettings& stored = Stored();
  const std::string_view pack = TablePacks::Offered(plays, PackEdges(),
                                                    {.starter = stored.GetInt(PlayerPrefKeys::hasSeenStarterPack) != 0,
                                                     .expert = stored.GetInt(PlayerPrefKeys::hasSeenExpertPack) != 0});
  // The flag is set when the pack is chosen, before ShowPackLater waits and decides whether to
  // show it. The high-roller pack has no such flag.
  if (pack == PlayerPrefKeys::starterPackStartDate) stored.SetInt(PlayerPrefKeys::hasSeenStarterPack, 1);
  if (pack == PlayerPrefKeys::expertPackStartDate) stored.SetInt(PlayerPrefKeys::hasSeenExpertPack, 1);
  return std::string(pack);
}

// The key is taken by value because the routine outlives the caller's string; a reference would
// dangle after the wait.
Routine TableCore::ShowPackLater(std::string packKey) {
  co_await Seconds(kPackDelay);
  TableOffers* offers = TableOffers::Plugged();
  // Asked after the wait, so the count is current when the pack is activated. One active pack
  // still lets another in, while two hold it back.
  if (!offers || offers->ActivePackQuantity() > kMostActivePacks) co_return;
  offers->ActivatePack(packKey);
  packPopup->ShowFor(packKey, {this, &TableCore::BetChanged});
}

// The message line.

void TableCore::StopMessage() { messageLine_.Stop(); }

void TableCore::ShowMessageAfter(float seconds) { messageLine_.ShowAfter(seconds); }

// The trainer.

void TableCore::PrepareTrainer() const {
  if (Stored().GetInt(PlayerPrefKeys::TrainerActive) == 1) DrawCensus::Prepare(Machine());
}

Routine TableCore::PrepareTrainerOnceShown() {
  co_await EndOfFrame();
  PrepareTrainer();
}

void TableCore::StartTrainer(std::span<const Card> deck, const Hand& hand) {
  RunTrainer(*this, deck, hand, Machine(), betNumber);
}

void TableCore::TrainerDone(const HoldTotals& totals) {
  KeepReport(totals);
  // While a round is being played out the verdict waits; the end of the round shows it.
  if (!hasDealed) ShowTrainerFeedback();
}

// Small services.

void TableCore::HideCreditsPopup() { creditsPopup->Hide(); }

void TableCore::PlayButtonSound() { SceneSound::Button(); }

void TableCore::PlaySound(const std::string& name) { SceneSound::Play(name); }

void TableCore::PlaySoundWithDelay(const std::string& name, float seconds) { SceneSound::PlayAfter(name, seconds); }

void TableCore::Haptic(Feedback type) {
  // Without a controller the call does nothing.
  if (auto* haptics = HapticFeedbackController::instance()) haptics->Trigger(type);
}

void TableCore::Track(const std::string& eventID) {
  if (!eventID.empty()) AnalyticsManager::instance().TrackEvent(eventID);
}

void TableCore::SaveToCloud() {
  // With no offers plugged in, the round goes on without a cloud save.
  if (TableOffers* offers = TableOffers::Plugged()) offers->SaveDataToCloud();
}

}  // namespace tindlewick
