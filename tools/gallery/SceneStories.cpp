/*
 * Photographs the tables of the scene front end: rounds with one and several hands, a failing
 * save, paytables of every length from 9 to 15 rows, and the trainer's verdict. Each story starts
 * directly at a table through ScenesGame::Table, whose last argument sets coins or settings before
 * the scene begins. Rounds are then played through ScenesGame, while states that play would seldom
 * bring are written into the running GameCore.
 */
#include <filesystem>

#include "Story.h"
#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/rules/Combinations.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

// Call it only once a table has started, since the result is dereferenced at once. It searches
// anew each time because every start brings another scene.
GameCore& Single() { return *World::I().FindComponent<GameCore>(); }

// Passed to ScenesGame::Table, or called from the function passed to it, so that the setting is
// stored before the table reads it.
void TrainerOn() { Engine::I().Stored().SetInt(PlayerPrefKeys::TrainerActive, 1); }

const Story kSingleTable("scenes-table", [](Shoot& shoot) {
  Driver& app = shoot.Start(ScenesGame::Table("PTJacksOrBetter", 0, [] { GameCore::coins = kTwelveDigits; }));
  ScenesGame game(app);
  app.Wait(2.5);
  shoot.Take("scenes-table-idle");
  game.Deal();
  game.TapCard(1);
  game.TapCard(3);
  app.Wait(0.5);
  shoot.Take("scenes-table-holding");
  game.Draw();
  // Doubling needs a win to stake, so rounds are played until there is one.
  game.PlayUntilWin();
  app.Wait(0.3);
  shoot.Take("scenes-table-won");
  app.Tap("Buttons/Double");
  app.Wait(0.8);
  shoot.Take("scenes-table-double-up");
  app.Tap("Cards/Card3");
  app.Wait(2);
  shoot.Take("scenes-table-double-up-result");
});

/// A disk that takes nothing, through a round, and then takes the save again.
const Story kSceneSaving("scenes-saving", [](Shoot& shoot) {
  Driver& app = shoot.Start(ScenesGame::Table());
  ScenesGame game(app);
  app.ExpectError("stored settings are not saved");
  // A folder under the temporary file's name keeps the settings from being written. It stays for
  // the deal and the hold and is removed before the draw, so one round shows both the failure and
  // the recovery.
  const std::filesystem::path blocker = app.DataFolder() / "stored-settings.txt.tmp";
  std::filesystem::create_directories(blocker);
  game.Deal();
  game.TapCard(0);
  app.Wait(0.5);
  shoot.Take("scenes-saving-failing");
  std::filesystem::remove(blocker);
  game.Draw();
  app.Wait(1.2);
  shoot.Take("scenes-saving-again");
});

/// Each length of paytable, from 9 rows to 15.
void ShowPaytable(Shoot& shoot, std::size_t rows) {
  // MachineWithRows picks a machine by the length of its paytable; the number also ends the
  // picture's name.
  Driver& app = shoot.Start(ScenesGame::Table(MachineWithRows(rows)));
  app.Wait(0.5);
  shoot.Take("scenes-paytable-" + std::to_string(rows));
}

const Story kPaytable9("scenes-paytable-9", [](Shoot& shoot) { ShowPaytable(shoot, 9); });
const Story kPaytable10("scenes-paytable-10", [](Shoot& shoot) { ShowPaytable(shoot, 10); });
const Story kPaytable11("scenes-paytable-11", [](Shoot& shoot) { ShowPaytable(shoot, 11); });
const Story kPaytable12("scenes-paytable-12", [](Shoot& shoot) { ShowPaytable(shoot, 12); });
const Story kPaytable13("scenes-paytable-13", [](Shoot& shoot) { ShowPaytable(shoot, 13); });
const Story kPaytable14("scenes-paytable-14", [](Shoot& shoot) { ShowPaytable(shoot, 14); });
const Story kPaytable15("scenes-paytable-15", [](Shoot& shoot) { ShowPaytable(shoot, 15); });

/// The verdict beside the top row and the bottom row of the paytable, and with no row at all.
const Story kVerdict("scenes-verdict", [](Shoot& shoot) {
  Driver& app = shoot.Start(ScenesGame::Table(MachineWithRows(15), 0, TrainerOn));
  ScenesGame game(app);
  // Ends with a real round whose hold was not the best, so the first picture shows the verdict as
  // play brings it. The later ones reuse this table with other combinations.
  game.PlayUntilNotOptimal();
  app.Wait(0.5);
  shoot.Take("scenes-verdict-drawn");
  const auto& rows = GameCore::CurrentPaytable->rows;
  // With 15 rows these are the indexes 0 and 14.
  for (const auto& [row, name] : {std::pair{std::size_t{0}, "top"}, std::pair{rows.size() - 1, "bottom"}}) {
    Single().currentCombination = rows[row].cc;
    // Fading in and hiding the highlight clear what the last pass left; without them two rows
    // could stand out. The feedback comes last, when the combination and its row are already set,
    // because the panel is placed beside that row.
    Single().uiPaytable->FadeAllIn();
    Single().uiPaytable->HideHighlight();
    Single().uiPaytable->HighlightRow(rows[row].cc.className);
    Single().ShowTrainerFeedback();
    app.Wait(0.5);
    shoot.Take(std::string("scenes-verdict-") + name);
  }
  // A losing hand: every row fades and the panel takes its place without one.
  Single().currentCombination = Combinations::CCNone;
  Single().uiPaytable->FadeAllIn();
  Single().uiPaytable->HideHighlight();
  Single().ShowTrainerFeedback();
  app.Wait(0.5);
  shoot.Take("scenes-verdict-no-row");
  // The pointer is left down on the panel while the picture is taken, after two frames for the
  // panel to react.
  app.Press(MiddleOf(app.Find("Trainer/NotOptimal")));
  app.Step(2);
  shoot.Take("scenes-verdict-pointed");
});

const Story kDebugDeal("scenes-debug-deal", [](Shoot& shoot) {
  Driver& app = shoot.Start(ScenesGame::Table("PTDeucesAndJokerPoker"));
  // The popup is built from the deck of the current paytable, so a table has to be running first.
  Single().debugPopup->Init(GameCore::CurrentPaytable->deck);
  app.Wait(0.5);
  shoot.Take("scenes-debug-deal");
});

void PlayMulti(Shoot& shoot, int hands) {
  const std::string name = "scenes-multi-" + std::to_string(hands);
  // Ten hands get the longest paytable, 15 rows; three and five hands get 11.
  Driver& app = shoot.Start(ScenesGame::Table(MachineWithRows(hands == 10 ? 15 : 11), hands, [] {
    GameCore::coins = kTwelveDigits;
    TrainerOn();
  }));
  ScenesGame game(app);
  app.Wait(2.5);
  shoot.Take(name + "-idle");
  game.Deal();
  game.HoldPairs();
  app.Wait(0.3);
  shoot.Take(name + "-holding");
  game.Draw();
  app.Wait(1);
  shoot.Take(name + "-drawn");
  // Only the five-hand story goes on to change the number of hands and open the pays.
  if (hands != 5) return;
  // Two presses lead from five hands to the picture named for two.
  app.Tap("Buttons/Hands");
  app.Tap("Buttons/Hands");
  app.Wait(0.3);
  shoot.Take(name + "-two-hands");
  app.Tap("Buttons/SeePays");
  app.Wait(0.6);
  shoot.Take(name + "-pays");
}

const Story kMulti3("scenes-multi-3", [](Shoot& shoot) { PlayMulti(shoot, 3); });
const Story kMulti5("scenes-multi-5", [](Shoot& shoot) { PlayMulti(shoot, 5); });
const Story kMulti10("scenes-multi-10", [](Shoot& shoot) { PlayMulti(shoot, 10); });

}  // namespace
}  // namespace tindlewick
