#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/scene/World.h"
#include "frontend/table/VPGameMainBase.h"
#include "frontend/table/VPPokerCtrl.h"
#include "poker/rules/HandDetector.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "support/OwnProcess.h"
#include "support/PanelGame.h"
#include "support/ScenesGame.h"
#include "support/Sight.h"
#include "support/TempFolder.h"

// The game is killed at moments of a round, and started again on its data: the balance is what the round had
// decided by then, never more and never less. The test works out what is decided from the cards and the bet, and
// the game is killed with SIGKILL, so that nothing of its own runs at the end.

namespace tindlewick {
namespace {

/// Plays a round up to a moment in a child of its own, writes the balance that the round has decided by then, steps
/// on `frames` more frames and kills itself.
using Play = std::function<std::int64_t(Driver& app, int frames)>;

/// Where a child leaves its decided balance: a file of the test's own.
std::int64_t DecidedBy(const Play& play, const DriverOptions& options, int frames, const std::filesystem::path& note) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      Driver app(options);
      std::ofstream(note) << play(app, frames);
      app.Step(frames);
      // Here, while the game runs: a return would quit it in order.
      kill(getpid(), SIGKILL);
    } catch (const std::exception& error) {
      std::puts(error.what());
    }
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not get to its moment";
  std::int64_t decided = -1;
  std::ifstream(note) >> decided;
  return decided;
}

struct Moment {
  const char* name;
  /// A table of each front end: the panels' and the scenes'.
  bool panels;
  int hands;
  Play play;
  std::vector<int> frames;
};

// The panels.

std::int64_t Stake() {
  const VPGameMainBase& table = *VPGameMainBase::I;
  return table.BetCount * table.BetPerHandMulti * VPGameMainBase::MultiHands;
}

/// What the cards of every hand in play pay, face down or not.
std::int64_t PanelPayOfCards() {
  const VPGameMainBase& table = *VPGameMainBase::I;
  std::int64_t credits = 0;
  const std::vector<Node*> lists = Sight::FindAll("PokerList");
  for (const Node* list : std::span(lists).last(VPGameMainBase::MultiHands)) {
    Hand hand;
    std::ranges::transform(list->GetAllInChildren<VPPokerCtrl>(), hand.begin(),
                           [](const VPPokerCtrl* view) { return view->PokerCard.value(); });
    credits += VPGameMainBase::CurrentPaytable->GetCreditAmountForCombination(
        HandDetector::instance().GetHandCombination(hand), table.BetPerHandMulti);
  }
  return credits * table.BetCount;
}

void OpenPanelTable(Driver& app, int hands) {
  PanelGame game(app);
  game.ReachLobby();
  game.OpenMachine(1, hands);
}

std::int64_t PanelDeal(Driver& app, int hands) {
  OpenPanelTable(app, hands);
  const std::int64_t before = Coins();
  app.Tap("DealGroups/Deal");
  return before - Stake();
}

std::int64_t PanelDraw(Driver& app, int hands) {
  OpenPanelTable(app, hands);
  PanelGame game(app);
  for (;;) {
    game.Deal();
    const std::int64_t before = Coins();
    app.Tap("DealGroups/Draw");
    const std::int64_t pay = PanelPayOfCards();
    if (pay > 0) return before + pay;
    app.WaitFor("DealGroups/Deal");
  }
}

/// A win, paid, then DOUBLE.
std::int64_t PanelDouble(Driver& app, PanelGame& game) {
  OpenPanelTable(app, 0);
  game.PlayUntilWin();
  const std::int64_t paid = Coins();
  game.TapAndWait("Double");
  return paid;
}

std::int64_t PanelPick(Driver& app) {
  PanelGame game(app);
  const std::int64_t paid = PanelDouble(app, game);
  const std::int64_t win = VPGameMainBase::I->TotalWinCount;
  const Card::Value dealer = game.Peek(0).value;
  const Card::Value picked = game.Peek(1).value;
  game.TapCard(1);
  return paid + win * ((picked > dealer) - (picked < dealer));
}

// The scenes.

std::int64_t SceneStake() {
  TableCore& table = *World::I().FindComponent<TableCore>();
  return TableCore::CoinsPerBet() * table.betNumber;
}

std::int64_t SceneDeal(Driver& app) {
  const std::int64_t before = SceneCoins();
  app.Tap("Deal/Button");
  return before - SceneStake();
}

/// What the cards of every hand pay, turned over or not yet.
std::int64_t ScenePayOfCards() {
  std::vector<Hand> hands;
  std::shared_ptr<const Paytable> machine;
  int bet = 0;
  if (const GameCore* single = World::I().FindComponent<GameCore>()) {
    hands = {single->HandOnTable()};
    machine = GameCore::CurrentPaytable;
    bet = single->betNumber;
  } else {
    const GameCoreMulti& multi = *World::I().FindComponent<GameCoreMulti>();
    hands = multi.Hands();
    machine = GameCoreMulti::CurrentPaytable;
    bet = multi.betNumber;
  }
  std::int64_t credits = 0;
  for (const Hand& hand : hands) {
    credits += machine->GetCreditAmountForCombination(HandDetector::instance().GetHandCombination(hand), bet);
  }
  return credits * TableCore::CoinsPerBet();
}

/// Plays until a draw pays, and gives the balance with the win.
std::int64_t SceneWin(Driver& app) {
  ScenesGame game(app);
  for (;;) {
    game.Deal();
    game.HoldPairs();
    const std::int64_t before = SceneCoins();
    game.Draw();
    if (const std::int64_t pay = game.PayOnShow(); pay > 0) return before + pay;
  }
}

/// DRAW on a dealt hand that will pay, the reveal under way: the win is decided.
std::int64_t SceneDraw(Driver& app) {
  ScenesGame game(app);
  for (;;) {
    game.Deal();
    game.HoldPairs();
    const std::int64_t before = SceneCoins();
    app.Tap("Deal/Button");
    if (const std::int64_t pay = ScenePayOfCards(); pay > 0) return before + pay;
    app.WaitUntil([] { return World::I().FindComponent<TableCore>()->IsIdle(); });
  }
}

/// A win, counting in, then DOUBLE, which takes the win as its stake: until the pick it is only held, and a game
/// that stops gives it back.
std::int64_t SceneDouble(Driver& app) {
  const std::int64_t balance = SceneWin(app);
  app.Tap("Buttons/Double");
  return balance;
}

std::int64_t ScenePick(Driver& app) {
  GameCore& table = *World::I().FindComponent<GameCore>();
  const std::int64_t left = SceneDouble(app) - table.justWonCoins;
  const std::int64_t stake = table.justWonCoins;
  app.Tap("Cards/Card2");
  const Card dealer = table.HandOnTable()[0];
  const Card picked = table.HandOnTable()[1];
  return left + (picked.value > dealer.value ? 2 * stake : picked.value == dealer.value ? stake : 0);
}

const Moment kMoments[] = {
    {"PanelDeal", true, 0, [](Driver& app, int) { return PanelDeal(app, 0); }, {0, 3, 12}},
    {"PanelReveal", true, 0, [](Driver& app, int) { return PanelDraw(app, 0); }, {0, 4, 15, 40}},
    {"PanelTenHandReveal", true, 10, [](Driver& app, int) { return PanelDraw(app, 10); }, {0, 30, 90, 150}},
    {"PanelDoubleUpBeforeThePick",
     true,
     0,
     [](Driver& app, int) {
       PanelGame game(app);
       return PanelDouble(app, game);
     },
     {0, 10}},
    {"PanelDoubleUpAfterThePick", true, 0, [](Driver& app, int) { return PanelPick(app); }, {0, 8, 25}},
    {"SceneDeal", false, 0, [](Driver& app, int) { return SceneDeal(app); }, {0, 3, 12}},
    {"SceneReveal", false, 0, [](Driver& app, int) { return SceneDraw(app); }, {0, 2, 5, 10, 20}},
    {"SceneTenHandReveal", false, 10, [](Driver& app, int) { return SceneDraw(app); }, {0, 10, 30, 60, 90, 150}},
    {"SceneTicker", false, 0, [](Driver& app, int) { return SceneWin(app); }, {0, 5, 20, 60}},
    {"SceneTenHandTicker", false, 10, [](Driver& app, int) { return SceneWin(app); }, {0, 20}},
    {"SceneDoubleUpBeforeThePick", false, 0, [](Driver& app, int) { return SceneDouble(app); }, {0, 10}},
    {"SceneDoubleUpAfterThePick", false, 0, [](Driver& app, int) { return ScenePick(app); }, {0, 10, 40}},
};

class KilledAt : public testing::TestWithParam<Moment> {};

TEST_P(KilledAt, ARestartHasTheBalanceThatTheRoundHadDecided) {
  const Moment& moment = GetParam();
  for (const int frames : moment.frames) {
    const TempFolder folder;
    const TempFolder notes;
    DriverOptions options = moment.panels ? PanelGame::Regular() : ScenesGame::Table("PTJacksOrBetter", moment.hands);
    options.dataFolder = folder.Path();
    const std::int64_t decided = DecidedBy(moment.play, options, frames, notes / "decided");
    ASSERT_GE(decided, 0) << frames;

    const bool kept = SucceedsInChild([&] {
      Driver app(moment.panels ? PanelGame::AsStored(folder.Path()) : [&] {
        DriverOptions again = ScenesGame::Table();
        again.dataFolder = folder.Path();
        return again;
      }());
      app.Step();
      const std::int64_t balance = moment.panels ? Coins() : SceneCoins();
      if (balance != decided)
        std::printf("%d frames on: %lld, not %lld\n", frames, static_cast<long long>(balance),
                    static_cast<long long>(decided));
      return balance == decided;
    });
    EXPECT_TRUE(kept) << moment.name << ", " << frames << " frames on";
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, KilledAt, testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tindlewick
