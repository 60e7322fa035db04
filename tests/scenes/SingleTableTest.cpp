#include <gmock/gmock.h>

#include <fstream>

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "helpers/SafeFile.h"
#include "rulebook/rules/HandDetector.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "support/OwnProcess.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

/// The single-hand table on the player's data in that folder.
DriverOptions TableOn(const std::filesystem::path& data) {
  DriverOptions options = ScenesGame::Table();
  options.dataFolder = data;
  return options;
}

/// Plays `visit` in a process of its own on a fresh data folder, then opens the single-hand table on that folder
/// again and expects the balance that `visit` has set in `expected`.
void ExpectTheBalanceOnReturn(
    const std::function<void(const std::filesystem::path& data, std::int64_t& expected)>& visit) {
  const TempFolder folder;
  const TempFolder notes;
  // What one start of the app tells the next: a number in a file of the test's own.
  const std::filesystem::path note = notes / "expected";
  InOwnProcess([&] {
    std::int64_t expected = -1;
    visit(folder.Path(), expected);
    std::ofstream(note) << expected;
  });
  Driver app(TableOn(folder.Path()));
  std::int64_t expected = -1;
  std::ifstream(note) >> expected;
  EXPECT_EQ(SceneCoins(), expected);
}

Card Shown(int position) { return TheSingleTable().HandOnTable()[position]; }

/// Picks the first double-up choice and says how the pick compares with the dealer's card.
int PickAndCompare(Driver& app) {
  app.Tap("Cards/Card2");
  const int dealer = static_cast<int>(Shown(0).value);
  const int picked = static_cast<int>(Shown(1).value);
  return (picked > dealer) - (picked < dealer);
}

void PlayDoubleUp(Driver& app, ScenesGame& game) {
  const std::int64_t stake = TheSingleTable().justWonCoins;
  // The balance holds a win as soon as it is paid; the ticker only counts it into the texts.
  const std::int64_t before = SceneCoins();
  app.Tap("Buttons/Double");
  EXPECT_EQ(SceneCoins(), before - stake);
  EXPECT_EQ(app.TextOf("Middle/Status"), "SELECT HIGHER CARD");
  const int result = PickAndCompare(app);
  app.WaitUntil([&] { return TheSingleTable().IsIdle(); });
  game.WaitForTicker();
  const std::int64_t expected = result > 0 ? before + stake : result == 0 ? before : before - stake;
  EXPECT_EQ(SceneCoins(), expected);
  EXPECT_EQ(app.TextOf("Middle/Status"), result > 0 ? "YOU WIN" : result == 0 ? "YOU TIE" : "GAME OVER");
}

TEST(SingleTable, APlayerFromAnEmptyFolderPlaysDoublesUpAndComesBackToTheSameBalance) {
  ExpectTheBalanceOnReturn([](const std::filesystem::path& data, std::int64_t& expected) {
    Driver app({.scene = std::string(Scenes::kStart), .dataFolder = data});
    app.Step();
    app.Tap("StartScreen/Start");
    app.WaitUntil([] { return Engine::I().SceneName() == Scenes::kModeSelection; });
    app.Step();
    app.Tap("Machines/Single/Content/PTJacksOrBetter/Logo");
    app.Step();
    ASSERT_EQ(Engine::I().SceneName(), Scenes::kGame);
    // The first visit finds the coin gift ready.
    app.WaitFor("UIBonusPopup");
    app.Tap("UIBonusPopup/Content/Close");
    ScenesGame game(app);
    EXPECT_EQ(SceneCoins(), 2000);
    EXPECT_EQ(app.TextOf("Bar/Cash"), "CASH $20.00");
    EXPECT_EQ(app.TextOf("Buttons/Credits"), "5¢");
    app.Tap("Bet1");
    EXPECT_EQ(app.TextOf("Bar/Bet"), "BET 2");
    int doubleUps = 0;
    while (doubleUps < 5) {
      game.PlayUntilWin();
      EXPECT_TRUE(app.CanTap("Buttons/Double"));
      for (; doubleUps < 5 && app.CanTap("Buttons/Double"); ++doubleUps) PlayDoubleUp(app, game);
    }
    app.Tap("Buttons/Menu");
    app.Step();
    EXPECT_EQ(Engine::I().SceneName(), "modeSelection");
    expected = SceneCoins();
    EXPECT_NE(expected, 2000);
  });
}

std::int64_t PaysOf(const Hand& hand) {
  const Paytable& machine = *GameCore::CurrentPaytable;
  return TableCore::CoinsPerBet() * machine.GetCreditAmountForCombination(
                                        HandDetector::GetHandCombination(machine, hand), TheSingleTable().betNumber);
}

/// Bets five credits a round until a win of ten credits or more is on show; returns the coins of a credit.
std::int64_t PlayFiveCreditsUntilTenAreWon(Driver& app, ScenesGame& game) {
  for (int taps = 0; taps < 4; ++taps) app.Tap("Bet1");
  const std::int64_t perCredit = TableCore::CoinsPerBet();
  do game.PlayUntilWin();
  while (game.PayOnShow() < 10 * perCredit);
  return perCredit;
}

/// The credits that the bar shows.
std::int64_t CreditsShown(Driver& app) { return std::stoll(app.TextOf("Bar/Credits").substr(std::size("CREDIT"))); }

TEST(SingleTable, TheTickerCountsACreditATickAndAnyButtonCollectsTheRest) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  const std::int64_t perCredit = PlayFiveCreditsUntilTenAreWon(app, game);
  const std::int64_t won = game.PayOnShow();
  // The whole win is in the balance at once; the texts count it in.
  const std::int64_t balance = SceneCoins();
  const std::int64_t start = CreditsShown(app);
  EXPECT_EQ(TheSingleTable().justWonCredits, won / perCredit);
  EXPECT_EQ(start, (balance - won) / perCredit);
  app.Wait(0.3);
  const std::int64_t counted = CreditsShown(app) - start;
  EXPECT_GE(counted, 5);
  EXPECT_LE(counted, 7);
  EXPECT_EQ(app.TextOf("Bar/Win"), "WIN " + std::to_string(counted));
  EXPECT_EQ(SceneCoins(), balance);
  app.Tap("Bet1");
  EXPECT_EQ(SceneCoins(), balance);
  EXPECT_EQ(CreditsShown(app), balance / perCredit);
  EXPECT_EQ(app.TextOf("Bar/Win"), "WIN " + std::to_string(won / perCredit));
}

TEST(SingleTable, TheColumnButtonThatDealsCollectsTheWinFirst) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  const std::int64_t perCredit = PlayFiveCreditsUntilTenAreWon(app, game);
  // One credit on the balance besides the win that is still being counted in: five credits show only once it is.
  const std::int64_t uncounted = TheSingleTable().justWonCredits * perCredit;
  ASSERT_GE(uncounted, 5 * perCredit);
  GameCore::coins = perCredit + uncounted;
  app.Tap("Paytable/Columns/5");
  EXPECT_TRUE(TheSingleTable().hasDealed);
  EXPECT_EQ(TheSingleTable().justWonCredits, 0);
  EXPECT_EQ(SceneCoins(), perCredit + uncounted - 5 * perCredit);
}

TEST(SingleTable, EveryBetControlClicksAndClosesTheCreditsPopup) {
  Driver app(ScenesGame::Table());
  for (const char* control : {"Buttons/Bet1", "Paytable/Columns/2", "Paytable/Columns/4"}) {
    app.sounds.clear();
    app.Tap(control);
    EXPECT_THAT(app.sounds, testing::ElementsAre("button2")) << control;
  }
  EXPECT_EQ(app.TextOf("Bar/Bet"), "BET 4");
  app.Tap("Buttons/Credits");
  ASSERT_TRUE(app.Sees("UICreditsPopup"));
  // The popup covers the paytable, but what its columns call is the same.
  TheSingleTable().ChangeBetTo(3);
  app.Step();
  EXPECT_FALSE(app.Sees("UICreditsPopup"));
  EXPECT_EQ(app.TextOf("Bar/Bet"), "BET 3");
}

TEST(SingleTable, APauseAndAQuitCollectTheTickerAndAQuitPaysADrawThatIsStillTurning) {
  ExpectTheBalanceOnReturn([](const std::filesystem::path& data, std::int64_t& expected) {
    Driver app(TableOn(data));
    ScenesGame game(app);
    game.PlayUntilWin();
    const std::int64_t collected = SceneCoins();
    app.SetPaused(true);
    EXPECT_EQ(SceneCoins(), collected);
    EXPECT_EQ(TheSingleTable().justWonCredits, 0);
    app.SetPaused(false);
    // Five new cards take half a second to turn; the quit comes in the middle.
    for (;;) {
      game.Deal();
      app.Tap("Deal/Button");
      app.Wait(0.2);
      if (PaysOf(TheSingleTable().HandOnTable()) > 0) break;
      app.WaitUntil([] { return TheSingleTable().IsIdle(); });
    }
    ASSERT_FALSE(TheSingleTable().IsIdle());
    expected = SceneCoins() + PaysOf(TheSingleTable().HandOnTable());
    app.Quit();
  });
}

TEST(SingleTable, AQuitBeforeTheDoubleUpPickGivesTheStakeBack) {
  ExpectTheBalanceOnReturn([](const std::filesystem::path& data, std::int64_t& expected) {
    Driver app(TableOn(data));
    ScenesGame game(app);
    game.PlayUntilWin();
    game.WaitForTicker();
    expected = SceneCoins();
    app.Tap("Buttons/Double");
    EXPECT_LT(SceneCoins(), expected);
    app.Quit();
  });
}

/// Two fingers lift off two controls in one frame, the first one first.
void LiftTogether(Driver& app, std::string_view first, std::string_view second) {
  const Vec2 a = MiddleOf(app.Find(first));
  const Vec2 b = MiddleOf(app.Find(second));
  using enum InputEvent::Kind;
  for (const InputEvent& event : {InputEvent{FingerDown, a, 0}, {FingerDown, b, 1}, {FingerUp, a, 0}}) {
    Engine::I().Inject(event);
  }
  app.Release(b, 1);
  app.Step();
}

TEST(SingleTable, TheMenuInTheFrameOfADealOrADoubleUpLosesNoCoin) {
  struct Case {
    const char* first;
    const char* second;
    bool afterWin;
  };
  for (const Case& lift : {Case{"Buttons/Menu", "Deal/Button", false}, Case{"Deal/Button", "Buttons/Menu", false},
                           Case{"Buttons/Menu", "Buttons/Double", true}}) {
    InOwnProcess([&] {
      Driver app(ScenesGame::Table());
      ScenesGame game(app);
      if (lift.afterWin) {
        game.PlayUntilWin();
        game.WaitForTicker();
      }
      const std::int64_t before = SceneCoins();
      LiftTogether(app, lift.first, lift.second);
      if (World::I().FindComponent<GameCore>()) {
        // The table stayed for the round that began.
        EXPECT_TRUE(TheSingleTable().hasDealed) << lift.first << " then " << lift.second;
      } else {
        EXPECT_EQ(SceneCoins(), before) << lift.first << " then " << lift.second;
      }
    });
  }
}

// A folder where the write's temporary file goes stands for a disk that takes nothing.
TEST(SingleTable, TheMessageLineTellsWhenProgressIsNotSavedAndWhenItIsAgain) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  app.ExpectError("stored settings are not saved");
  const std::filesystem::path file = app.DataFolder() / "stored-settings.txt";
  const std::filesystem::path blocker = std::filesystem::path(file) += ".tmp";
  std::filesystem::create_directories(blocker);
  game.Deal();
  game.Draw();
  app.Wait(3);
  EXPECT_EQ(app.TextOf("Middle/Message"), "PROGRESS IS NOT BEING SAVED");
  EXPECT_EQ(app.errors.size(), 1u);

  // A round stops the hints, not the warning.
  game.Deal();
  EXPECT_TRUE(app.Sees("Middle/Message"));
  EXPECT_EQ(app.TextOf("Middle/Message"), "PROGRESS IS NOT BEING SAVED");

  std::filesystem::remove(blocker);
  app.Wait(1.1);
  EXPECT_EQ(app.TextOf("Middle/Message"), "PROGRESS IS SAVED AGAIN");
  EXPECT_NE(SafeFile::Read(file).value_or("").find(std::to_string(SceneCoins())), std::string::npos);
  // Long enough to be read, through the round's end, and then the line goes on as before.
  game.Draw();
  app.Wait(1);
  EXPECT_TRUE(app.Sees("Middle/Message"));
  EXPECT_EQ(app.TextOf("Middle/Message"), "PROGRESS IS SAVED AGAIN");
  app.Wait(2);
  EXPECT_NE(app.TextOf("Middle/Message"), "PROGRESS IS SAVED AGAIN");
}

}  // namespace
}  // namespace tindlewick
