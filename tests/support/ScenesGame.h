#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"
#include "rulebook/cards/Card.h"
#include "scenes/game/TableOffers.h"
#include "support/Driver.h"

namespace tindlewick {

/// The tables of the scene front end, played by taps.
class ScenesGame {
 public:
  /// Opens the table of that machine straight away: the single-hand one for `hands` 0, else the multi-hand one of
  /// 3, 5 or 10 hands. `prepare` runs after the choice, before the scene.
  static DriverOptions Table(std::string_view machine = "PTJacksOrBetter", int hands = 0,
                             std::function<void()> prepare = {});

  explicit ScenesGame(Driver& driver) : app_(driver) {}

  /// Each of these waits until the player may act again: to hold after a deal, to bet after a draw.
  void Deal();
  void Draw();
  /// Holds the wild cards and the cards of a pair or better of the main hand.
  void HoldPairs();
  void PlayUntilWin();
  /// With the trainer on: until its verdict is in. The first run on a machine waits for the machine's census, which
  /// workers take in real time.
  void WaitForTrainer();
  /// With the trainer on, plays holding nothing until the verdict is that another hold was better.
  void PlayUntilNotOptimal();
  void TapCard(int position);
  /// Until the ticker has counted the whole win.
  void WaitForTicker();

  /// Every hand that lies face up, read from the pictures on its cards; the main hand first.
  std::vector<Hand> HandsOnShow() const;
  /// What those pay, in coins, at the table's bet.
  std::int64_t PayOnShow() const;
  /// The bet of a round on this table, in coins.
  std::int64_t Stake() const;
  bool IsMulti() const;

 private:
  Driver& app_;
};

class GameCore;
class GameCoreMulti;
class TableCore;
/// The table on show: the single-hand one, the multi-hand one, or either.
GameCore& TheSingleTable();
GameCoreMulti& TheMultiTable();
TableCore& TheTable();

/// The first machine whose paytable has that many rows; that none has is an error.
std::string MachineWithRows(std::size_t rows);

/// From the start screen, which sets up the device, to the machine menu.
void EnterTheMenu(Driver& app);

/// A popup of the scene, which lies hidden until it is shown.
template <class Popup>
Popup& Hidden() {
  return *World::I().FindComponents<Popup>(true).at(0);
}

/// The balance of the scene front end.
std::int64_t SceneCoins();

/// A coin gift and pack offers that the test sets, which record what the tables ask of them.
struct ScriptedOffers : TableOffers {
  ScriptedOffers() { Plug(this); }
  ~ScriptedOffers() { Plug(nullptr); }

  int GiftRemainingSeconds() override { return giftSeconds; }
  int ActivePackQuantity() override { return activePacks; }
  void ActivatePack(std::string_view packKey) override { activated.emplace_back(packKey); }
  void SaveDataToCloud() override { ++cloudSaves; }

  int giftSeconds = 3600;
  int activePacks = 0;
  std::vector<std::string> activated;
  int cloudSaves = 0;
};

}  // namespace tindlewick
