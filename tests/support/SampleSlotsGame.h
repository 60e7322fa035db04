#pragma once

#include "slots/game/SlotsGameMainUI.h"
#include "slots/machine/BaseSlotsMachine.h"
#include "slots/spinners/SlotsDropSpinner.h"

namespace tindlewick {

/// The sample machine: it takes the total bet from the coins, pays line wins times the line bet, and plays its
/// automatic and free groups to the end. Three scatters anywhere give five free spins on the "Free" strips.
class SampleSlotsGame : public SlotsGameMain<SampleSlotsGame, ReelItem> {
 public:
  static constexpr int kFreeSpins = 5;
  static constexpr int kScattersForFree = 3;
  /// Distance a second.
  static constexpr float kReelSpeed = 2400;
  static constexpr float kSpinSeconds = 0.6f;
  static constexpr float kStopStagger = 0.15f;
  static constexpr float kStopSeconds = 0.35f;
  static constexpr float kNextSpinPause = 0.4f;

  /// A spin at the current bet, of the current kind.
  void SpinOnce();
  /// The screen's reels, which each spin sets going and stops.
  std::vector<Handle<SlotReelSpinner>> reels;

 protected:
  void CreateMachine() override;
  bool CheckCanSpin(const ISpinInput& input) override;
  void OnSpinStart(const SpinInputPtr& input) override;
  void OnSpinFinish(const SpinResultPtr<ReelItem>& result) override;
  void UserSpinTaskFinish() override;
  Routine SpinReels(SpinResultPtr<ReelItem> result) override;

 private:
  void UseGroup(const std::string& group) const;
  bool GroupGoesOn() const;
};

/// The display part of the sample machine.
class SampleSlotsUI : public SlotsGameMainUI<SampleSlotsUI, SampleSlotsGame, ReelItem> {
 public:
  SampleSlotsUI(SampleSlotsGame* controller, Component* host) : SlotsGameMainUI(controller, host) {}
};

/// The sample machine's screen: reels, bets, the spin, auto and stop buttons, and the win lines.
class SampleSlotsScreen : public Component {
 public:
  /// The picture of a symbol.
  static std::string SymbolSprite(const ReelItem* item);

  Handle<Node> Reels, CellTemplate, LineTemplate, Lines;
  /// Tiles that fall, in place of reels that scroll.
  bool dropReels = false;
  Handle<Text> LineBet, TotalBet, TotalWin, SpinsLeft;
  Handle<Button> BetAdd, BetReduce, MaxBet, SpinButton, AutoButton, StopAuto;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnSpinClick();
  void OnAutoClick();

  std::unique_ptr<SampleSlotsUI> ui_;
  Handle<SampleSlotsGame> game_;

  TEMPLATE_FIELDS(SampleSlotsScreen, Component, Reels, dropReels, CellTemplate, LineTemplate, Lines, LineBet, TotalBet,
                  TotalWin, SpinsLeft, BetAdd, BetReduce, MaxBet, SpinButton, AutoButton, StopAuto)
};

}  // namespace tindlewick
