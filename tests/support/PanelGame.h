#pragma once

#include "rulebook/cards/Card.h"
#include "support/Driver.h"

namespace tindlewick {

/// The panel front end, played by taps.
class PanelGame {
 public:
  /// A player who has accepted the terms, declined the tutorial and sees no interstitials. `prepare` may change the
  /// player's records further.
  static DriverOptions Regular(std::function<void()> prepare = {});
  /// Nothing is prepared: the data folder alone says who plays.
  static DriverOptions AsStored(std::filesystem::path dataFolder = {});

  explicit PanelGame(Driver& driver) : app_(driver) {}

  /// Sits out the loading screen and its ad.
  void ReachLobby();
  /// From the lobby. `level` counts from 1; `hands` is 1, 3, 5 or 10, or 0 for the single-hand table.
  void OpenMachine(int level, int hands = 0);
  void BackToLobby();
  /// Taps the control as soon as that can be done.
  void TapWhenReady(std::string_view path);
  /// Taps it, and waits for a popup to open or close.
  void TapAndWait(std::string_view path);

  // Each of these waits until the player may act again.
  void Deal();
  void Draw();
  /// Holds the wild cards and the cards of a pair or better.
  void HoldPairs();
  void PlayUntilWin();

  void TapCard(int position);
  /// Every hand that lies face up, read from the pictures on its cards; the main hand last.
  std::vector<Hand> HandsOnShow() const;
  /// What those pay at the table's bet.
  std::int64_t PayOnShow() const;
  /// A main card, even when it lies face down.
  Card Peek(int position) const;

 private:
  Driver& app_;
};

/// The balance of the panel front end.
std::int64_t Coins();

class VPGameMainBase;
/// The table on show.
VPGameMainBase& Table();
/// Whether the table's deck holds every card of its machine, in some order.
bool DeckIsWhole();

}  // namespace tindlewick
