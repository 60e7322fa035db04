/*
 * Plays a video poker table by tapping named nodes on the screen, then compares coins, labels and
 * the table's own state. AtTable, or a Driver and PanelGame made in the test, starts the game with
 * prepared player data, passes the lobby and opens a machine before rounds are dealt, held and
 * drawn. Player data and table are reached through globals such as PlayerGD, PlayerGOD and
 * Table(), so the game has to be started before they are read. Hands are random: tests that need a
 * certain one play on until it turns up.
 */
#include <gmock/gmock.h>

#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "engine/input/InputEvent.h"
#include "frontend/table/VPGameMainBase.h"
#include "helpers/SafeFile.h"
#include "helpers/ThreadHelper.h"
#include "poker/PokerCF.h"
#include "rulebook/trainers/DrawCensus.h"
#include "support/OwnProcess.h"
#include "support/PanelGame.h"

namespace tindlewick {
namespace {

/// A regular player at a table.
struct AtTable {
  // Levels count from 1, and 0 hands stands for the single-hand table. The player ends up at the
  // open machine with no round dealt.
  explicit AtTable(int level, int hands, std::function<void()> prepare = {}, std::filesystem::path folder = {})
      : app([&] {
          DriverOptions options = PanelGame::Regular(std::move(prepare));
          options.dataFolder = folder;
          return options;
        }()) {
    game.ReachLobby();
    game.OpenMachine(level, hands);
  }

  /// Two taps within one frame, before the control panel can have heard of the first.
  void TapBoth(const Node* first, const Node* second) {
    Engine::I().Inject({InputEvent::Kind::FingerDown, MiddleOf(first)});
    Engine::I().Inject({InputEvent::Kind::FingerUp, MiddleOf(first)});
    app.TapAt(MiddleOf(second));
  }

  /// Starts double-ups until one offers a card of that outcome, and gives its position.
  int StartDoubleWith(int outcome) {
    // Position 0 is the dealer's card, so the search runs over 1 to 4. It returns with the
    // double-up still open: the caller makes the pick.
    for (;;) {
      game.PlayUntilWin();
      game.TapAndWait("Double");
      for (int position = 1; position < kHandSize; ++position) {
        const Card::Value dealer = game.Peek(0).value, card = game.Peek(position).value;
        // A higher card gives 1 - 0 = 1, an equal one 0, a lower one 0 - 1 = -1. Callers can
        // therefore multiply the stake by the outcome to get the change in coins.
        if ((card > dealer) - (card < dealer) == outcome) return position;
      }
      // No card fits, so a pick of any kind will do to end this double-up before the next round.
      game.TapCard(1);
      app.Wait(1.3);
    }
  }

  Driver app;
  PanelGame game{app};
};

class EveryMachine : public testing::TestWithParam<int> {};

TEST_P(EveryMachine, PaysTheCardsOnTheScreenAndKeepsItsDeckWhole) {
  const int hands = GetParam();
  Driver app(PanelGame::Regular([] {
    // Enough for the whole test: ten hands at 25 coins times 5 cost 1,250 a round, or 97,500 for
    // 78 rounds without a win.
    PlayerGD::w().CoinCount = 1'000'000;
    PlayerGOD::w().LastBetCount = 25;
    PlayerGOD::w().FlipSpeedIndex = 2;
  }));
  PanelGame game(app);
  game.ReachLobby();
  std::int64_t won = 0;
  for (int level = 1; level <= 39; ++level) {
    game.OpenMachine(level, hands);
    ASSERT_EQ(app.TextOf("OprationPanel/Title"), PokerCF::FindPaytable(PokerCF::UsedLevelIds[level - 1])->modeName);
    for (const bool holdsPairs : {true, false}) {
      app.Tap(hands == 0 ? "Bet1" : "BetPerhand");
      const std::int64_t before = Coins();
      game.Deal();
      if (holdsPairs) game.HoldPairs();
      game.Draw();

      const std::int64_t pay = game.PayOnShow();
      ASSERT_EQ(std::ssize(game.HandsOnShow()), std::max(hands, 1));
      // With 3 hands, a multiplier of 2 and 300 coins of pay, the balance changes by 300 - 25 * 2
      // * 3 = 150. The single-hand table passes 0 hands but still stakes one, hence the max.
      ASSERT_EQ(Coins() - before, pay - 25 * Table().BetPerHandMulti * std::max(hands, 1)) << level;
      ASSERT_EQ(app.TextOf("WinCount"), "Win: " + PokerCF::GetBetString(pay, true));
      ASSERT_EQ(app.TextOf("CashPart/CashCount"), "CASH:" + PokerCF::GetBetString(Coins(), true));
      ASSERT_EQ(app.Sees("Double"), hands == 0 && pay > 0);
      ASSERT_TRUE(DeckIsWhole()) << level;
      won += pay;
    }
    game.BackToLobby();
  }
  EXPECT_GT(won, 0);
  EXPECT_EQ(PlayerGOD::r().DealTimes, 78);
}

INSTANTIATE_TEST_SUITE_P(Hands, EveryMachine, testing::Values(0, 1, 3, 5, 10), testing::PrintToStringParamName());

TEST(Table, TapsAtTheWrongMomentNeitherChargeNorPayTwice) {
  AtTable at(1, 0);
  Driver& app = at.app;
  at.game.PlayUntilWin();
  const std::int64_t before = Coins();
  const Node* const deal = app.Find("DealGroups/Deal");
  for (const char* second : {"DealGroups/Deal", "Double", "MaxBet", "OprationPanel/Menu"}) {
    while (!app.Sees(second)) at.game.PlayUntilWin();
    const std::int64_t start = Coins();
    // The first tap starts the round for one coin. The second button is still on screen but must
    // do nothing, and the card tapped before Draw appears must not become held.
    at.TapBoth(deal, app.Find(second));
    at.game.TapCard(0);
    app.WaitFor("DealGroups/Draw");
    EXPECT_EQ(Coins(), start - 1) << second;
    EXPECT_FALSE(app.Sees("Hold"));

    // A second Draw in the same frame must not pay again, and a card tapped once the draw has
    // begun must not be held.
    at.TapBoth(app.Find("DealGroups/Draw"), app.Find("DealGroups/Draw"));
    at.game.TapCard(4);
    app.WaitFor("DealGroups/Deal");
    EXPECT_EQ(Coins(), start - 1 + at.game.PayOnShow()) << second;
    EXPECT_FALSE(app.Sees("Hold"));
    EXPECT_TRUE(DeckIsWhole());
  }
  EXPECT_NE(Coins(), before);

  // A bet that reaches the table after the next round has begun is dropped.
  at.game.TapAndWait("ChangeBet");
  app.Tap("BetItem[3]");
  Table().DoDeal();
  app.Wait(1);
  EXPECT_EQ(Table().BetCount, 1);
}

// The stake is 25 coins times 5 on 10 hands, 1,250 in total, so 1,249 falls one coin short:
// nothing is charged and the shop opens instead.
TEST(Table, ABetThatTheCoinsDoNotCoverOpensTheShop) {
  AtTable at(1, 10, [] {
    PlayerGD::w().CoinCount = 1249;
    PlayerGOD::w().LastBetCount = 25;
    PlayerGOD::w().LastBetPerHand = 5;
    PlayerGOD::w().LucklyTimes = 4;
  });
  at.game.TapAndWait("DealGroups/Deal");
  EXPECT_EQ(Coins(), 1249);
  at.app.Tap("Pack[5]/Take");
  EXPECT_EQ(Coins(), 21'249);
  EXPECT_EQ(PlayerGOD::r().LucklyTimes, 34);
  at.game.TapAndWait("GameChargeUI/Close");

  // Exactly the stake is enough and leaves 0 coins.
  PlayerGD::w().CoinCount = 1250;
  at.game.Deal();
  EXPECT_EQ(Coins(), 0);
}

TEST(Table, BetButtonsAndPopupsSetTheBet) {
  AtTable at(1, 0, [] { PlayerGD::w().CoinCount = 15'000; });
  Driver& app = at.app;
  const auto betAfter = [&](const char* button) {
    at.game.TapAndWait(button);
    return app.TextOf("BetCount") + " " + app.TextOf("BetMutliTimes");
  };
  EXPECT_EQ(betAfter("HeightLightPos/Column[2]"), "1¢ BET 3");
  EXPECT_FLOAT_EQ(MiddleOf(app.Find("HeightLight")).x, MiddleOf(app.Find("Column[2]")).x);
  EXPECT_EQ(betAfter("MaxBet"), "$1 BET 5");
  EXPECT_EQ(betAfter("Bet1"), "$1 BET 1");
  at.game.TapAndWait("ButtonsGroups/Pays");
  // One step down from BET 1 goes round to BET 5.
  EXPECT_EQ(betAfter("BetDwon"), "$1 BET 5");
  EXPECT_EQ(app.TextOf("BetPerHandMulti"), "BET5");
  at.game.TapAndWait("ReturnToGame");

  at.game.TapAndWait("ChangeBet");
  // Item 7 is the $500 bet, 50,000 coins at 100 to the dollar, which 15,000 coins cannot cover. It
  // can be chosen after the purchase.
  EXPECT_TRUE(app.CanTap("BetItem[6]"));
  EXPECT_FALSE(app.CanTap("BetItem[7]"));
  at.game.TapAndWait("BetSelectUI/Buy");
  app.Tap("Pack[4]/Take");
  at.game.TapAndWait("GameChargeUI/Close");
  EXPECT_EQ(betAfter("BetItem[7]"), "$500 BET 5");

  // This balance does not fit in 32 bits, so the choice of the largest bet has to work with wider
  // numbers.
  PlayerGD::w().CoinCount = 300'000'000'000;
  EXPECT_EQ(betAfter("MaxBet"), "$1,000,000 BET 5");
}

TEST(Table, TheMultiHandTableMirrorsHoldsAndCountsHits) {
  AtTable at(1, 10);
  Driver& app = at.app;
  for (const auto& [hands, layout] :
       {std::pair{"1", "ThreeHands"}, {"2", "ThreeHands"}, {"3", "ThreeHands"}, {"4", "FiveHands"}}) {
    app.Tap("SelectHand");
    EXPECT_EQ(app.TextOf("SelectHandCount"), hands);
    EXPECT_TRUE(app.Sees(layout));
  }
  app.Tap("MaxBet");
  EXPECT_EQ(app.TextOf("Left/PayOutItem[0]/Rewards"), "4,000");

  at.game.Deal();
  at.game.TapCard(1);
  // Four hands are in play: a card held in the main hand appears face up in the three others, and
  // a second tap takes it away again.
  EXPECT_EQ(app.FindAll("SloveFive[1]/Face").size(), 3u);
  EXPECT_FALSE(app.Sees("Row[0]/Face"));
  at.game.TapCard(1);
  EXPECT_FALSE(app.Sees("SloveFive/Face"));
  at.game.Draw();

  at.game.PlayUntilWin();
  std::int64_t credits = 0;
  int hits = 0;
  for (const Node* row : app.FindAll("PayOutItem")) {
    const int count = std::stoi(row->Require<Text>("Count")->text);
    hits += count;
    // Rewards already contain the coins per hand, so only the coin value is left to multiply. Two
    // hits of 10 and one of 15 make 35 credits, which pay 875 at a BetCount of 25.
    credits += count * std::stoi(row->Require<Text>("Rewards")->text);
  }
  EXPECT_EQ(credits * Table().BetCount, at.game.PayOnShow());
  EXPECT_EQ(std::ssize(app.FindAll("TipWinType")), hits);
}

TEST(Table, TheLuckyDrawWinsMoreOftenUntilItRunsOut) {
  AtTable at(1, 10, [] { PlayerGOD::w().FlipSpeedIndex = 2; });
  // Twenty rounds of 10 hands make 200 hands with nothing held, so a chance of 50 % gives about
  // 100 wins and 21 % a little over 40. The tolerances leave room for ordinary luck.
  const auto winningHandsInTwentyRounds = [&] {
    std::size_t wins = 0;
    for (int round = 0; round < 20; ++round) {
      at.game.Deal();
      at.game.Draw();
      wins += at.app.FindAll("TipWinType").size();
    }
    return wins;
  };
  // Five new cards win 21 % of the time, and 50 % with three tries.
  PlayerGOD::w().LucklyTimes = 20;
  EXPECT_NEAR(winningHandsInTwentyRounds(), 100, 25);
  // A round uses up one, so 20 cover just the first call and the second one plays without them.
  EXPECT_EQ(PlayerGOD::r().LucklyTimes, 0);
  EXPECT_NEAR(winningHandsInTwentyRounds(), 41, 20);
}

TEST(Table, ADoubleUpDoublesLosesOrReturnsTheWinOnce) {
  AtTable at(2, 0);
  // The round's win is already among the coins when the double-up starts. Winning adds the stake
  // once more, losing takes it back and a tie leaves the balance alone.
  for (const auto& [outcome, tip] : {std::pair{1, "DOUBLE WIN"}, {-1, "DOUBLE LOSE"}, {0, "NO WIN,NO LOSE"}}) {
    const int position = at.StartDoubleWith(outcome);
    const std::int64_t stake = Table().TotalWinCount, before = Coins();
    for (int card = 0; card < kHandSize; ++card) EXPECT_FALSE(at.game.Peek(card).IsWild());
    // The dealer's card is no valid pick. After the real pick, position % 4 + 1 names another
    // card, 2 after 1 or 1 after 4, whose tap must not change the result.
    at.game.TapCard(0);
    at.game.TapCard(position);
    at.game.TapCard(position % 4 + 1);
    EXPECT_FALSE(at.app.CanTap("DealGroups/Deal"));
    at.app.Wait(1.3);
    EXPECT_EQ(Coins(), before + outcome * stake);
    EXPECT_EQ(at.app.TextOf("TipDoubleWin"), tip);
    EXPECT_FALSE(at.app.Sees("Double"));
    EXPECT_TRUE(DeckIsWhole());
  }
}

// The pick is paid before the control panel is told of it: a panel whose call fails, or one that is gone, leaves the
// win paid and the table free.
TEST(Table, ADoubleUpIsPaidAndEndsWhateverBecomesOfItsControlPanel) {
  // Losing only the tip makes the panel's call fail once. With the whole panel gone no error is
  // expected.
  for (const auto& [part, failures] : {std::pair{"TipDoubleFindHight", 1}, {"VideoPokerToolUI", 0}}) {
    InOwnProcess([part, failures] {
      AtTable at(2, 0);
      at.app.ExpectError("empty handle");
      const int position = at.StartDoubleWith(1);
      const std::int64_t stake = Table().TotalWinCount, before = Coins();
      at.game.TapCard(position);
      // The pick is made but not yet settled, so the payout has to go on without the destroyed
      // node.
      at.app.Find(part)->DestroyNow();
      at.app.Wait(1.3);
      EXPECT_EQ(std::ssize(at.app.errors), failures) << part;
      EXPECT_EQ(Coins(), before + stake) << part;
      EXPECT_EQ(Table().TotalWinCount, 2 * stake) << part;
      EXPECT_TRUE(Table().IsIdle()) << part;
    });
  }
}

TEST(Table, QuittingDuringARevealSettlesItOnce) {
  const TempFolder folder;
  // The expected balance goes into a file because the restart runs in another process and shares
  // no variables with this one.
  const auto expectAfterRestart = [&](std::int64_t coins) {
    SafeFile::Write(folder / "expected", std::to_string(coins));
  };
  const auto restart = [&] {
    Driver app(PanelGame::AsStored(folder.Path()));
    PanelGame(app).ReachLobby();
    EXPECT_EQ(std::to_string(Coins()), SafeFile::Read(folder / "expected"));
  };

  InOwnProcess([&] {
    AtTable at(1, 0, {}, folder.Path());
    // Ends on a dealt hand that pays and is not yet drawn: losing deals are drawn and followed by
    // the next.
    for (at.game.Deal(); at.game.PayOnShow() == 0; at.game.Deal()) at.game.Draw();
    at.game.HoldPairs();
    at.app.Tap("DealGroups/Draw");
    ASSERT_EQ(Table().GameNowState, VPGameState::Draw);
    // The cards are turned over by hand, since PayOnShow goes by what is on the screen and the
    // reveal is still running.
    for (VPPokerCtrl* card : Table().GetNode()->GetAllInChildren<VPPokerCtrl>()) card->SetBackAndFace(false);
    ASSERT_GT(at.game.PayOnShow(), 0);
    // The win has not been added to the coins yet; the restart must add it exactly once.
    expectAfterRestart(Coins() + at.game.PayOnShow());
  });
  InOwnProcess(restart);

  InOwnProcess([&] {
    AtTable at(1, 0, {}, folder.Path());
    // The argument starts a double-up with a losing card, and the tap picks it. The process ends
    // before the loss is taken, so the restart has to take it.
    at.game.TapCard(at.StartDoubleWith(-1));
    expectAfterRestart(Coins() - Table().TotalWinCount);
  });
  InOwnProcess(restart);
}

TEST(Table, StoredChoicesOutOfRangeFallBackToTheirDefaults) {
  Driver app(PanelGame::Regular([] {
    PlayerGOD& choices = PlayerGOD::w();
    // A negative bet used as stored would add coins on a deal; the check below expects 5 coins to
    // be taken from 2,000 instead.
    choices.LastBetCount = -500;
    choices.LastBetPerHand = 6;
    choices.LastSelectHandCount = 40;
    choices.LevelMapLastPage = 9;
    choices.PokerBackIndex = 0;
    choices.LastVPGameModel = VPGameModel::Multi;
  }));
  PanelGame game(app);
  game.ReachLobby();
  game.TapAndWait("LevelGroup[0]/LevelItem[0]/Tile");
  EXPECT_EQ(app.Find("MainPoker[0]/Back")->Get<Image>()->ShownSprite()->name, "1");
  game.Deal();
  EXPECT_EQ(Coins(), 2000 - 5);
}

TEST(TableThreaded, TheTrainerPraisesAHeldWinAndCorrectsADiscardedOne) {
  AtTable at(1, 0, [] { PlayerGOD::w().IsActiveTrainer = true; });
  // The bus hands on one message a frame. Were the answers of all the deals before left to arrive at once, the one
  // for the last deal could still be waiting when its draw ends.
  const auto dealTwoPair = [&] {
    for (;;) {
      at.game.Deal();
      ThreadHelper::JoinAll();
      if (at.game.PayOnShow() == 2) break;
      at.game.Draw();
    }
    EXPECT_FALSE(at.app.Sees("TrainerPart"));
    at.app.Wait(0.5);
  };
  dealTwoPair();
  at.game.HoldPairs();
  at.game.Draw();
  EXPECT_TRUE(at.app.Sees("BestTip"));

  dealTwoPair();
  at.game.Draw();
  // With nothing held, the correction shows the four cards of the two pairs that should have been
  // kept.
  EXPECT_EQ(at.app.FindAll("NotBest/Face").size(), 4u);
  EXPECT_FALSE(at.app.Sees("BestTip"));
}

// The census starts once the table's first frame is on show, and is there before any deal asks for it.
TEST(TableThreaded, TheTrainerTakesTheMachinesCensusBeforeTheFirstDeal) {
  AtTable at(5, 0, [] { PlayerGOD::w().IsActiveTrainer = true; });
  at.app.WaitInRealTime([] { return DrawCensus::Find(Table().CurrentPaytable) != nullptr; });
  EXPECT_EQ(Table().GameNowState, VPGameState::None) << "no round was dealt";
}

// The longest paytable, in its smaller type of 20 units, at the three shapes of window: its rows stay taller than
// their type and clear of the HELD tags, and the better hold's five cards stand in one row beside the hand, each
// under the place of its card.
TEST(TableThreaded, ALongPaytableAndTheBetterHoldLeaveTheHandItsRoom) {
  Driver app(PanelGame::Regular([] { PlayerGOD::w().IsActiveTrainer = true; }));
  PanelGame game(app);
  game.ReachLobby();
  const auto rowsOf = [](std::string_view key) {
    const auto machine = PokerCF::FindPaytable(key);
    return machine ? machine->rows.size() : 0;
  };
  const auto longest = std::ranges::max_element(PokerCF::UsedLevelIds, {}, rowsOf);
  ASSERT_GT(rowsOf(*longest), 12u);
  game.OpenMachine(1 + static_cast<int>(longest - PokerCF::UsedLevelIds.begin()));
  // Draws with nothing held until the trainer disagrees, so that the better hold is on show for
  // the measurements.
  do {
    game.Deal();
    ThreadHelper::JoinAll();
    game.Draw();
  } while (!app.Sees("NotBest"));

  for (const Vec2 window : {Vec2(1334, 750), Vec2(1624, 750), Vec2(1024, 768)}) {
    app.Resize(window);
    app.Step(2);
    // Both windows 750 high give 1, and 1024 by 768 gives 1024 / 1334 = 0.768, so a row of 21.5
    // units is about 16.5 pixels there.
    const float unit = std::min(window.x / 1334, window.y / 750);
    const std::vector<Node*> rows = app.FindAll("PayOutLists/PayOutItem");
    ASSERT_EQ(rows.size(), rowsOf(*longest));
    for (const Node* row : rows) EXPECT_GE(row->WorldBounds().Size().y / unit, 21.5f) << window.x;

    const std::vector<Node*> hand = app.FindAll("MainPokerList/MainPoker");
    const std::vector<Node*> better = app.FindAll("NotBetPokerList/Card");
    ASSERT_EQ(hand.size(), 5u);
    ASSERT_EQ(better.size(), 5u);
    for (std::size_t position = 0; position < hand.size(); ++position) {
      const Rect held = hand[position]->Require("Hold/Mark")->WorldBounds();
      // y grows upwards: the top of the tag must stay below the bottom of the last row.
      EXPECT_LT(held.max.y, rows.back()->WorldBounds().min.y) << window.x;
      EXPECT_EQ(better[position]->WorldBounds().min.y, better[0]->WorldBounds().min.y) << window.x;
      if (position > 0) {
        EXPECT_GT(better[position]->WorldBounds().min.x, better[position - 1]->WorldBounds().max.x);
      }
    }
    EXPECT_GT(app.Find("TrainerPart/NotBest")->WorldBounds().min.x, hand.back()->WorldBounds().max.x);
  }
}

}  // namespace
}  // namespace tindlewick
