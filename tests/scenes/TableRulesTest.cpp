/*
 * Whole rounds are played on the table scene through Driver and ScenesGame to check the rules
 * around the cards: double-ups, bets, the balance, stored settings, the back key, pack offers and
 * cloud saves. The setup function given to ScenesGame::Table plants stored values or static fields
 * of GameCore that the table starts from. Tests that need a certain kind of win deal again until
 * one turns up, then compare the scene, the recorded sounds or the stored values. ScriptedOffers
 * stands before the Driver where offers matter, so it outlives the app that reports to it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "helpers/SafeFile.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "support/ScenesGame.h"
#include "support/TempFolder.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SingleTable, DoublesUpOnStandardCardsFiveTimesAtMostAndNotAgainAfterALoss) {
  Driver app(ScenesGame::Table("PTDeucesAndJokerPoker"));
  ScenesGame game(app);
  // Both endings have to turn up within 400 rounds, or the last expectation fails. The inner loop
  // keeps doubling while the button can be tapped, so one win can lead through several double-ups.
  bool sawLoss = false;
  bool sawFive = false;
  for (int round = 0; round < 400 && !(sawLoss && sawFive); ++round) {
    game.PlayUntilWin();
    while (app.CanTap("Buttons/Double")) {
      app.Tap("Buttons/Double");
      // Comparing with Ace relies on the order of the Value enum: a card ranked above Ace would
      // mean that the double-up was not dealt from standard cards.
      for (int i = 0; i < kHandSize; ++i) ASSERT_LE(TheSingleTable().HandOnTable()[i].value, Card::Value::Ace);
      app.Tap("Cards/Card2");
      app.WaitUntil([] { return TheSingleTable().IsIdle(); });
      // The counter jumps to 1000 on a loss and stands at kMostDoubleUps after the last permitted
      // success. Either one swaps the double button for the buy button.
      const bool lost = TheSingleTable().doubleUpCounter == 1000;
      const bool fifth = TheSingleTable().doubleUpCounter == GameCore::kMostDoubleUps;
      EXPECT_EQ(app.Sees("Buttons/Double"), !lost && !fifth);
      EXPECT_EQ(app.Sees("Buttons/BuyCoins"), lost || fifth);
      sawLoss |= lost;
      sawFive |= fifth;
    }
  }
  EXPECT_TRUE(sawLoss && sawFive);
}

TEST(SingleTable, ChoosingTheValueOfACreditGivesUpTheDoubleUp) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  game.PlayUntilWin();
  EXPECT_TRUE(app.Sees("Buttons/Double"));
  app.Tap("Buttons/Credits");
  EXPECT_FALSE(app.Sees("Buttons/Double"));
  EXPECT_TRUE(app.Sees("Buttons/BuyCoins"));
}

TEST(SingleTable, ABetAboveTheBalanceChargesNothingEvenAfterTheColumnSweep) {
  // A deal on this table takes 5 coins at the default bet, so a balance of 4 falls one short.
  Driver app(ScenesGame::Table("PTJacksOrBetter", 0, [] { GameCore::coins = 4; }));
  app.Tap("Deal/Button");
  app.Tap("UINoCreditsPopup/Content/Close");
  EXPECT_EQ(SceneCoins(), 4);
  EXPECT_EQ(app.TextOf("Deal/Button"), "DEAL");
  EXPECT_TRUE(TheSingleTable().IsIdle());
  app.Tap("Buttons/Bet5");
  EXPECT_FALSE(app.CanTap("Deal/Button"));
  app.Wait(0.8);
  // The wait lets the column sweep finish, so that its five sounds are the last ones recorded.
  // Counting back from the end also needs at least five recorded sounds.
  EXPECT_THAT(std::vector(app.sounds.end() - 5, app.sounds.end()),
              ElementsAre("bet5_1", "bet5_1", "bet5_1", "bet5_1", "bet5_2"));
  EXPECT_EQ(SceneCoins(), 4);
  app.Tap("UINoCreditsPopup/Content/Close");
  EXPECT_TRUE(app.CanTap("Deal/Button"));
  EXPECT_EQ(app.TextOf("Bar/Bet"), "BET 5");
}

TEST(SingleTable, ABalanceNearTheLargestStopsThere) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  do {
    game.Deal();
    // The balance is raised after the deal has taken its stake and before the draw pays. That
    // leaves room for 3 more coins, so the loop repeats until the pay is above 3 and a plain sum
    // would overflow.
    GameCore::coins = kMost - 3;
    game.HoldPairs();
    game.Draw();
  } while (game.PayOnShow() <= 3);
  app.Tap("Bet1");
  EXPECT_EQ(SceneCoins(), kMost);
}

TEST(SingleTable, StoredValuesOutOfRangeCountAsTheDefaults) {
  DriverOptions options = ScenesGame::Table("PTJacksOrBetter", 0, [] {
    // The first three values are unusable and fall back to 2000 coins, a speed of 0.10 and 5 coins
    // for the deal. The count of plays is a valid int at its maximum, so it is kept, and the round
    // must leave it there rather than wrap.
    Engine::I().Stored().SetString(PlayerPrefKeys::Coins, "lots");
    Engine::I().Stored().SetInt(PlayerPrefKeys::GameSpeed, 7);
    Engine::I().Stored().SetInt(PlayerPrefKeys::CoinsPerBet, -3);
    Engine::I().Stored().SetInt(PlayerPrefKeys::NumberOfPlays, std::numeric_limits<int>::max());
  });
  options.expectedErrors = {"kept under \"coins.damaged-1\""};
  Driver app(options);
  EXPECT_EQ(SceneCoins(), 2000);
  // The unreadable balance is copied to a second key before the default takes its place, so the
  // player's text is not lost.
  EXPECT_EQ(Stored().GetString("coins.damaged-1"), "lots");
  ScenesGame game(app);
  game.Deal();
  EXPECT_EQ(SceneCoins(), 1995);
  EXPECT_FLOAT_EQ(TheSingleTable().gameSpeed, 0.10f);
  game.Draw();
  EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::NumberOfPlays), std::numeric_limits<int>::max());
}

// The stored settings are read before the log file opens; their trouble still reaches it, as the table's does.
TEST(SingleTable, TheLogFileHoldsTheErrorsOfTheStartAsShipped) {
  const TempFolder data;
  // This line does not parse as a stored setting, which gives the first expected error. The
  // balance planted by the setup function gives the second.
  SafeFile::Write(data / "stored-settings.txt", "int\tbet\t5\n");
  DriverOptions options =
      ScenesGame::Table("PTJacksOrBetter", 0, [] { Stored().SetString(PlayerPrefKeys::Coins, "lots"); });
  options.dataFolder = data.Path();
  options.expectedErrors = {"was damaged", "kept under"};
  // The Driver is a temporary, so it has quit and been destroyed before the log is read. The
  // folder was declared earlier and outlives it.
  Driver(options).Quit();
  const std::optional<std::string> log = SafeFile::Read(data / "tindlewick/GameTemp/Log/app.log");
  ASSERT_TRUE(log.has_value());
  EXPECT_THAT(*log, HasSubstr(":Error-->>>" + (data / "stored-settings.txt").string() + " was damaged"));
  EXPECT_THAT(*log, HasSubstr(":Error-->>>the stored balance is not a number of coins"));
}

TEST(SingleTable, TheFirstWinAboveTheBetAfterFortyPlaysAsksForAReviewOnce) {
  Driver app(
      ScenesGame::Table("PTJacksOrBetter", 0, [] { Engine::I().Stored().SetInt(PlayerPrefKeys::NumberOfPlays, 40); }));
  ScenesGame game(app);
  // PlayUntilWin also stops at pays that merely return the stake, so the loop goes on until the
  // pay is greater than the stake.
  do game.PlayUntilWin();
  while (game.PayOnShow() <= game.Stake());
  EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt), 1);
}

TEST(SingleTable, TheBackKeyLeavesForTheMenuOnlyBetweenRounds) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  game.Deal();
  // Between the deal and the draw the key leaves the scene as it is. After the draw the same key
  // changes the scene within two steps.
  app.PressBack();
  app.Step();
  EXPECT_EQ(Engine::I().SceneName(), "game");
  game.Draw();
  app.PressBack();
  app.Step(2);
  EXPECT_EQ(Engine::I().SceneName(), "modeSelection");
}

/// One round that brings the count of plays to `plays`, and the packs that it offers.
struct PackCase {
  friend void PrintTo(const PackCase& c, std::ostream* out) {
    *out << c.plays << " plays on " << c.hands << " hands with " << c.activePacks << " packs active";
  }

  int hands;
  int plays;
  int activePacks;
  // Names in the order of activation; an empty list means that the round must offer no pack.
  std::vector<std::string> offered;
  int starterSeen;
};

class PackOffers : public testing::TestWithParam<PackCase> {};

TEST_P(PackOffers, FollowTheCountOfPlays) {
  const PackCase& c = GetParam();
  ScriptedOffers offers;
  offers.activePacks = c.activePacks;
  Driver app(ScenesGame::Table("PTJacksOrBetter", c.hands,
                               [&] { Engine::I().Stored().SetInt(PlayerPrefKeys::NumberOfPlays, c.plays - 1); }));
  ScenesGame game(app);
  game.Deal();
  game.Draw();
  app.Wait(0.6);
  EXPECT_EQ(offers.activated, c.offered);
  EXPECT_EQ(Stored().GetInt(PlayerPrefKeys::hasSeenStarterPack), c.starterSeen);
}

// With 500 plays the single-hand table still offers the starter pack while three hands do not, as
// they go by exact counts. Two active packs hold back the offer at 200 plays, yet the starter pack
// is still marked as seen; one active pack holds nothing back.
INSTANTIATE_TEST_SUITE_P(Scenes, PackOffers,
                         testing::Values(PackCase{0, 200, 0, {"starterPackStartDate"}, 1},
                                         PackCase{0, 500, 0, {"starterPackStartDate"}, 1}, PackCase{0, 199, 0, {}, 0},
                                         PackCase{0, 2000, 0, {"expertPackStartDate"}, 0},
                                         PackCase{0, 10000, 0, {"highrollerPackStartDate"}, 0},
                                         PackCase{0, 200, 2, {}, 1}, PackCase{0, 200, 1, {"starterPackStartDate"}, 1},
                                         PackCase{3, 200, 0, {"starterPackStartDate"}, 1}, PackCase{3, 500, 0, {}, 0},
                                         PackCase{5, 2000, 0, {"expertPackStartDate"}, 0},
                                         PackCase{10, 20000, 0, {"highrollerPackStartDate"}, 0}));

TEST(SingleTable, TheDevelopersPackComesFirstAndOnce) {
  ScriptedOffers offers;
  Driver app(ScenesGame::Table("PTJacksOrBetter", 0, [] { GameCore::debugPackID = "expertPackStartDate"; }));
  ScenesGame game(app);
  for (int round = 0; round < 2; ++round) {
    game.Deal();
    game.Draw();
    app.Wait(0.6);
    // The popup is closed if it shows, so that it does not stand in the way of the second round,
    // which must not activate the pack again.
    if (app.Sees("UIPackPopup")) app.Tap("UIPackPopup/Content/Close");
  }
  EXPECT_THAT(offers.activated, ElementsAre("expertPackStartDate"));
  EXPECT_THAT(GameCore::debugPackID, IsEmpty());
}

TEST(SingleTable, EveryTenthRoundAsksForACloudSave) {
  ScriptedOffers offers;
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  int wins = 0;
  for (int round = 0; round < 10; ++round) {
    game.Deal();
    game.Draw();
    wins += game.PayOnShow() > 0;
  }
  // A winning round asks for a save of its own, and the tenth round adds one more whether it wins
  // or not. Three wins in ten rounds make four requests.
  EXPECT_EQ(offers.cloudSaves, wins + 1);
}

}  // namespace
}  // namespace tindlewick
