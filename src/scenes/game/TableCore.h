#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rulebook/paytables/Paytable.h"
#include "rulebook/trainers/Trainer.h"
#include "scenes/game/MessageLine.h"
#include "scenes/game/TablePacks.h"
#include "scenes/game/TableTrainer.h"
#include "scenes/game/TopPrizeLoop.h"
#include "scenes/game/UIDebugPopup.h"
#include "scenes/game/UITrainer.h"
#include "scenes/game/WinTicker.h"
#include "scenes/popups/ScenePopup.h"
#include "scenes/popups/UIMessage.h"
#include "services/offerwall/OfferwallHandler.h"
#include "services/tools/HapticFeedbackController.h"

namespace tindlewick {

/// What the two tables of the scene-based game share, and the wiring of their parts: the win ticker (`WinTicker`),
/// the top prize's sound (`TopPrizeLoop`), the trainer's run and verdict (`TableTrainer`), the bar's texts
/// (`TableTexts`), the message line (`MessageLine`), the back key (`BackKey`) and the pack offers (`TablePacks`).
/// Here are the bet, the buttons and the popups behind them, the gift's popup and the steps of a round that both
/// tables take. The balance is `GameCore::coins`.
///
/// A win is the player's, and on disk, once it is decided, and goes into the balance whole when its cards have shown.
/// The texts then count it in a credit at a time for the show; any button, a pause and a quit show the rest at once,
/// and a quit pays a draw or a double-up's pick that is still being revealed.
class TableCore : public Component, public TrainerListener, public WinTicker, public TopPrizeLoop, public TableTrainer {
 public:
  using Feedback = HapticFeedbackController::FeedbackType;

  /// Refreshes every text: the update-cash callback of the popups and the offerwall.
  void BetChanged();
  /// The credits popup's choice of coins per credit.
  void ChangeCoinsPerBet(int amount);
  /// The debug popup's deal: the cards are logged, and the deal is an ordinary one.
  void DebugDeal(const Hand& cards);
  void TrainerDone(const HoldTotals& totals) override;

  /// The ambient music goes quiet for an interstitial, and comes back after it.
  void ShowAd();
  void OnInterstitialAdClosed();

  void DealButtonPressed();
  void CreditsButtonPressed();
  void BuyCoinsButtonPressed();
  void OptionsButtonPressed();
  void MenuButtonPressed();

  /// Coins per credit, read from the stored settings each time; 5 for a stored value that is not above 0.
  static std::int64_t CoinsPerBet();
  /// The card speed chosen in the options, 1 to 3; 2 for a stored value outside that.
  static int GameSpeedSetting();

  /// Pays `amount` into the balance at once, and starts the win ticker, which counts it into the texts a credit each
  /// 0.05 s.
  void AddCoins(std::int64_t amount);
  /// The texts show at once the credits that the ticker has not counted yet.
  void InstantGetCoinsFromTicker();
  /// Takes coins from the balance at once.
  void ReduceCoins(std::int64_t amount);
  /// No round and no double-up is under way.
  bool IsIdle() const { return !busy_; }
  /// Waits until all that was saved is in the stored settings' file, or has failed to get there. Nothing of a round
  /// shows before: a card turns, a hand's badge shows and the table takes its next step only after it.
  static Routine UntilStored();
  /// With the trainer on, starts taking the machine's census, so that the first deal need not wait for it.
  void PrepareTrainer() const;
  /// The same, once the table's first frame is on show: that frame paints the whole screen, and the census would take
  /// four of the cores that paint it.
  Routine PrepareTrainerOnceShown();

  // The template's references. Every one is there at set-up but the bet-5 button, which only the single-hand table has.

  Handle<Button> dealButton;
  Handle<Text> dealButtonText;
  /// Shown while the deal button blinks.
  Handle<Node> dealButtonBlink;
  Handle<Button> bet5Button;
  Handle<Button> bet1Button;
  Handle<Button> creditsButton;
  Handle<Button> optionsButton;
  Handle<Button> menuButton;
  Handle<Button> buyCoinsButton;
  Handle<Text> modeNameText;
  Handle<Text> betText;
  Handle<Text> cashText;
  Handle<Text> creditsText;
  Handle<Text> winText;
  Handle<Text> creditsButtonText;
  Handle<UIMessage> uiMessage;
  Handle<ScenePopup> creditsPopup;
  Handle<ScenePopup> noCreditsPopup;
  Handle<ScenePopup> bonusPopup;
  Handle<ScenePopup> rateUsPopup;
  Handle<ScenePopup> optionsPopup;
  Handle<ScenePopup> shopPopup;
  Handle<ScenePopup> packPopup;
  Handle<UIDebugPopup> debugPopup;
  Handle<UITrainer> uiTrainer;
  Handle<Node> canvasTrainer;
  Handle<OfferwallHandler> offerwallHander;

  // The round.

  /// Credits bet on each hand, 1 to 5: also the column of the paytable that pays.
  int betNumber = 1;
  float gameSpeed = 0.1f;
  /// Cards have been dealt and not yet drawn.
  bool hasDealed = false;
  /// The round's hand pays the most of its column.
  bool isHighestHand = false;
  /// Rounds since the last cloud save of this visit.
  int gamesPlayedCounter = 0;
  Hand dealHand{};
  /// The final hand of the round drawn last, as the trainer's verdict gives it back to the table.
  Hand tempPlayerHand{};
  bool bonusPopupShown = false;

 protected:
  static constexpr const char* kDealLabel = "DEAL";
  static constexpr const char* kDrawLabel = "DRAW";

  /// The machine this table plays.
  virtual std::shared_ptr<const Paytable> Machine() const = 0;
  /// Seconds between two card turns, by the speed setting.
  virtual const std::array<float, 3>& GameSpeeds() const = 0;
  /// Hands in play.
  virtual int HandCount() const { return 1; }
  virtual void Deal() = 0;
  virtual void Draw() = 0;
  /// What each table adds to the texts.
  virtual void RefreshTableTexts() {}
  /// The deal, double-up and other buttons that the table has beyond the shared ones.
  virtual void SetTableButtons(bool /*enabled*/) {}
  virtual void ShowTrainerFeedback() = 0;
  /// The edges of the pack offers' rule on this table.
  virtual TablePacks::Edges PackEdges() const = 0;
  /// Choosing another value of a credit gives up the double-up that a win offers.
  virtual void ForgoDoubleUp() {}
  /// Pays a draw that is decided but not yet shown, at a quit.
  virtual void SettleDraw() {}
  /// A quit during a double-up.
  virtual void SettleDouble() {}

  void SetUp();
  void OnUpdate() override;
  void OnPause(bool isPaused) override;
  void OnQuit() override;

  /// Between the deal and the end of the draw, or the end of a double-up.
  void SetBusy(bool busy) { busy_ = busy; }
  bool IsBusy() const { return busy_; }
  /// The menu has been chosen and the table goes at the end of the frame: no stake is taken any more.
  bool IsLeaving() const { return isLeaving_; }
  /// Takes the bet for all hands in play; without coins enough it opens the no-credits popup and says so.
  bool TakeBet();
  std::int64_t BetCost() const;
  void SetAllButtons(bool enabled);
  /// Through the label's fader where the button has one.
  static void SetInteractable(Button& button, bool enabled);
  /// The deal button blinks while it waits for the player, and only while it is enabled.
  void SetDealBlinking(bool blinking);
  void PlayButtonSound();
  static void PlaySound(const std::string& name);
  static void PlaySoundWithDelay(const std::string& name, float seconds);
  static void Haptic(Feedback type);
  static void Track(const std::string& eventID);
  static void SaveToCloud();
  void HideCreditsPopup();
  void StopMessage();
  void ShowMessageAfter(float seconds);

  /// The end of a round that paid `won`: the ticker, the rate-us popup, the win's sound and the top prize's loop.
  void CelebrateWin(std::int64_t won, std::int64_t betCost, bool topPrize);
  /// The cards are dealt: the deal button draws now.
  void OfferDraw();
  /// The end of a draw, after its payout: the table is idle again.
  void BackToIdle();
  /// The round's count and the cloud save of every tenth.
  void CountRound();
  /// The last of a round: the message, the trainer's verdict, the count of plays and the pack offer.
  void FinishRound();
  void StartTrainer(std::span<const Card> deck, const Hand& hand);

 private:
  void RunTicker();
  void WatchBonus();
  void WatchBackKey();
  void OfferPack(int plays);
  /// The pack for this many plays, if any, by the table's edges; the seen-flag of the one chosen is stored.
  std::string PackForPlays(int plays);
  Routine ShowPackLater(std::string packKey);

  void ShowDealGlow();

  MessageLine messageLine_;
  bool dealBlinks_ = false;
  bool busy_ = false;
  bool isLeaving_ = false;

  TEMPLATE_FIELDS(TableCore, Component, dealButton, dealButtonText, dealButtonBlink, bet5Button, bet1Button,
                  creditsButton, optionsButton, menuButton, buyCoinsButton, modeNameText, betText, cashText,
                  creditsText, winText, creditsButtonText, uiMessage, creditsPopup, noCreditsPopup, bonusPopup,
                  rateUsPopup, optionsPopup, shopPopup, packPopup, debugPopup, uiTrainer, canvasTrainer,
                  offerwallHander, BetChanged, DealButtonPressed, CreditsButtonPressed, BuyCoinsButtonPressed,
                  OptionsButtonPressed, MenuButtonPressed)
};

}  // namespace tindlewick
