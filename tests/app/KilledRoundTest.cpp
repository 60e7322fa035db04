#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "frontend/table/VPGameMainBase.h"
#include "frontend/table/VPPokerCtrl.h"
#include "rulebook/rules/HandDetector.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/game/UICard.h"
#include "scenes/offers/PackHandler.h"
#include "scenes/popups/UIPackPopup.h"
#include "scenes/popups/UIShopPopup.h"
#include "support/HeldWriter.h"
#include "support/OwnProcess.h"
#include "support/PanelGame.h"
#include "support/ScenesGame.h"
#include "support/ScriptedAds.h"
#include "support/Sight.h"
#include "support/TempFolder.h"

// The game is killed at moments of a round, and started again on its data: the balance is what the round had
// decided by then, never more and never less. The test works out what is decided from the cards and the bet, and
// the game is killed with SIGKILL, so that nothing of its own runs at the end.
//
// A moment begins once the write of the tap that decides has landed. Between the tap and the landing, the restart
// has either the balance from before the tap or the decided one, and only the decided one once a card of the
// reveal has shown: the writer is held there for some kills, and left to race the frames for others.

namespace tindlewick {
namespace {

/// When the child dies, measured from the tap that decides.
enum class Kill {
  /// Frames after the landing of the tap's write.
  AfterTheLanding,
  /// Frames after the tap, with the writer held: its write has not landed, so nothing decided may show.
  BeforeTheLanding,
  /// Frames after the tap that do not wait for the writer, which lands when it may.
  RacingTheLanding,
};

/// The balances before the tap that decides and after it.
struct Decision {
  std::int64_t before = -1;
  std::int64_t decided = -1;
};

/// The child's side of a moment: it plays to the tap that decides, and meets the writer there as the kill asks.
class Child {
 public:
  Child(Driver& driver, Kill kill) : app(driver), kill_(kill) {}

  void Decide(const std::function<void()>& tap) {
    if (kill_ == Kill::BeforeTheLanding) held_.emplace();
    app.waitsForWrites = kill_ == Kill::AfterTheLanding;
    tap();
  }
  void Decide(std::string_view control) {
    Decide([&] { app.Tap(control); });
  }
  /// The tap has decided nothing worth a kill: the writer and the frames go on as before, and so does play.
  void DecidedNothing() {
    held_.reset();
    app.waitsForWrites = true;
    FileWriter::Finish();
  }

  Driver& app;

 private:
  Kill kill_;
  std::optional<HeldWriter> held_;
};

/// Plays a round up to a moment, in a child of its own.
using Play = std::function<Decision(Child& child)>;

/// The card faces that the player sees, on either front end.
int FacesOnShow() {
  int faces = 0;
  for (const VPPokerCtrl* card : World::I().FindComponents<VPPokerCtrl>()) {
    faces += card->Face && card->Face->GetNode()->IsActiveInHierarchy() ? 1 : 0;
  }
  for (const UICard* card : World::I().FindComponents<UICard>()) faces += card->IsFaceUp() ? 1 : 0;
  return faces;
}

/// What a child saw before it was killed.
struct Killed {
  Decision decision;
  /// A face more than just after the tap: the reveal had begun.
  bool shown = false;
};

/// Plays to the moment in a child, steps on `frames` more frames and kills it there, where it leaves what it saw in a
/// file of the test's own.
Killed KillAt(const Play& play, const DriverOptions& options, Kill when, int frames,
              const std::filesystem::path& note) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      Driver app(options);
      Child playing(app, when);
      const Decision decision = play(playing);
      const int faces = FacesOnShow();
      app.Step(frames);
      std::ofstream(note) << decision.before << ' ' << decision.decided << ' ' << (FacesOnShow() > faces);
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
  Killed killed;
  std::ifstream(note) >> killed.decision.before >> killed.decision.decided >> killed.shown;
  return killed;
}

/// The balance that a start on the data folder shows, or -1.
std::int64_t BalanceAfterRestart(bool panels, const std::filesystem::path& folder, const std::filesystem::path& note) {
  SucceedsInChild([&] {
    DriverOptions options = panels ? PanelGame::AsStored(folder) : ScenesGame::Table();
    options.dataFolder = folder;
    Driver app(options);
    app.Step();
    std::ofstream(note) << (panels ? Coins() : SceneCoins());
    return true;
  });
  std::int64_t balance = -1;
  std::ifstream(note) >> balance;
  return balance;
}

struct Moment {
  const char* name;
  /// A table of each front end: the panels' and the scenes'.
  bool panels;
  int hands;
  Play play;
  /// After the landing.
  std::vector<int> frames;
  /// After the tap, the writer held and racing; none for a moment whose tap decides nothing.
  std::vector<int> framesBeforeTheLanding = {};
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
    const Paytable& machine = *VPGameMainBase::CurrentPaytable;
    credits +=
        machine.GetCreditAmountForCombination(HandDetector::GetHandCombination(machine, hand), table.BetPerHandMulti);
  }
  return credits * table.BetCount;
}

void OpenPanelTable(Driver& app, int hands) {
  PanelGame game(app);
  game.ReachLobby();
  game.OpenMachine(1, hands);
}

Decision PanelDeal(Child& child) {
  OpenPanelTable(child.app, 0);
  const std::int64_t before = Coins();
  child.Decide("DealGroups/Deal");
  return {before, before - Stake()};
}

Decision PanelDraw(Child& child, int hands) {
  OpenPanelTable(child.app, hands);
  PanelGame game(child.app);
  for (;;) {
    game.Deal();
    const std::int64_t before = Coins();
    child.Decide("DealGroups/Draw");
    if (const std::int64_t pay = PanelPayOfCards(); pay > 0) return {before, before + pay};
    child.DecidedNothing();
    child.app.WaitFor("DealGroups/Deal");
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

Decision PanelPick(Child& child) {
  PanelGame game(child.app);
  const std::int64_t paid = PanelDouble(child.app, game);
  const std::int64_t win = VPGameMainBase::I->TotalWinCount;
  const Card::Value dealer = game.Peek(0).value;
  const Card::Value picked = game.Peek(1).value;
  child.Decide([&] { game.TapCard(1); });
  return {paid, paid + win * ((picked > dealer) - (picked < dealer))};
}

// The scenes.

std::int64_t SceneStake() {
  TableCore& table = *World::I().FindComponent<TableCore>();
  return TableCore::CoinsPerBet() * table.betNumber;
}

Decision SceneDeal(Child& child) {
  const std::int64_t before = SceneCoins();
  child.Decide("Deal/Button");
  return {before, before - SceneStake()};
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
    credits += machine->GetCreditAmountForCombination(HandDetector::GetHandCombination(*machine, hand), bet);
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
Decision SceneDraw(Child& child) {
  ScenesGame game(child.app);
  for (;;) {
    game.Deal();
    game.HoldPairs();
    const std::int64_t before = SceneCoins();
    child.Decide("Deal/Button");
    if (const std::int64_t pay = ScenePayOfCards(); pay > 0) return {before, before + pay};
    child.DecidedNothing();
    child.app.WaitUntil([] { return World::I().FindComponent<TableCore>()->IsIdle(); });
  }
}

/// A win, counting in, then DOUBLE, which takes the win as its stake: until the pick it is only held, and a game
/// that stops gives it back.
std::int64_t SceneDouble(Driver& app) {
  const std::int64_t balance = SceneWin(app);
  app.Tap("Buttons/Double");
  return balance;
}

Decision ScenePick(Child& child) {
  GameCore& table = *World::I().FindComponent<GameCore>();
  const std::int64_t balance = SceneDouble(child.app);
  const std::int64_t stake = table.justWonCoins;
  child.Decide("Cards/Card2");
  const Card dealer = table.HandOnTable()[0];
  const Card picked = table.HandOnTable()[1];
  const std::int64_t wins = picked.value > dealer.value ? 2 * stake : picked.value == dealer.value ? stake : 0;
  return {balance, balance - stake + wins};
}

/// For a moment whose taps decide nothing but what the balance already shows.
Play Shown(std::function<std::int64_t(Driver& app)> play) {
  return [play](Child& child) {
    const std::int64_t balance = play(child.app);
    return Decision{balance, balance};
  };
}

/// Every `step` frames, from 0 to `last`.
std::vector<int> Every(int step, int last) {
  std::vector<int> frames;
  for (int frame = 0; frame <= last; frame += step) frames.push_back(frame);
  return frames;
}

const std::vector<int> kBeforeTheLanding = {0, 1, 2, 3, 5, 10, 30};

const Moment kMoments[] = {
    {"PanelDeal", true, 0, PanelDeal, Every(2, 20), kBeforeTheLanding},
    {"PanelReveal", true, 0, [](Child& child) { return PanelDraw(child, 0); }, Every(3, 45), kBeforeTheLanding},
    {"PanelTenHandReveal", true, 10, [](Child& child) { return PanelDraw(child, 10); }, Every(6, 168),
     kBeforeTheLanding},
    {"PanelDoubleUpBeforeThePick",
     true,
     0,
     Shown([](Driver& app) {
       PanelGame game(app);
       return PanelDouble(app, game);
     }),
     {0, 5, 10, 30}},
    {"PanelDoubleUpAfterThePick", true, 0, PanelPick, {0, 1, 2, 4, 8, 15, 25, 29, 30, 31, 40}, kBeforeTheLanding},
    {"SceneDeal", false, 0, SceneDeal, Every(2, 20), kBeforeTheLanding},
    {"SceneReveal", false, 0, SceneDraw, Every(2, 30), kBeforeTheLanding},
    {"SceneTenHandReveal", false, 10, SceneDraw, Every(6, 150), kBeforeTheLanding},
    {"SceneTicker", false, 0, Shown(SceneWin), {0, 5, 10, 20, 30, 40, 60, 90}},
    {"SceneTenHandTicker", false, 10, Shown(SceneWin), {0, 10, 20, 40}},
    {"SceneDoubleUpBeforeThePick", false, 0, Shown(SceneDouble), {0, 5, 10, 30}},
    {"SceneDoubleUpAfterThePick", false, 0, ScenePick, {0, 1, 2, 5, 10, 20, 30, 40, 60}, kBeforeTheLanding},
};

class KilledAt : public testing::TestWithParam<Moment> {
 protected:
  /// Kills the game at each of those frames and starts it again.
  void KillAndRestart(Kill when, const std::vector<int>& frames) {
    const Moment& moment = GetParam();
    for (const int frame : frames) {
      SCOPED_TRACE(testing::Message() << "killed " << frame << " frames on");
      const TempFolder folder;
      const TempFolder notes;
      DriverOptions options = moment.panels ? PanelGame::Regular() : ScenesGame::Table("PTJacksOrBetter", moment.hands);
      options.dataFolder = folder.Path();
      const auto [decision, shown] = KillAt(moment.play, options, when, frame, notes / "killed");
      ASSERT_GE(decision.before, 0);
      const std::int64_t balance = BalanceAfterRestart(moment.panels, folder.Path(), notes / "restarted");
      ++kills;
      if (when == Kill::BeforeTheLanding && decision.decided != decision.before) {
        EXPECT_FALSE(shown) << "a card showed what is not on disk";
        EXPECT_EQ(balance, decision.before);
      } else if (when == Kill::AfterTheLanding || shown) {
        EXPECT_EQ(balance, decision.decided);
      } else {
        EXPECT_THAT(balance, testing::AnyOf(decision.before, decision.decided));
      }
      if (when != Kill::AfterTheLanding && balance != decision.decided) ++killedBeforeTheLanding;
    }
  }

  void TearDown() override {
    RecordProperty("kills", kills);
    RecordProperty("killedBeforeTheLanding", killedBeforeTheLanding);
  }

  int kills = 0;
  int killedBeforeTheLanding = 0;
};

TEST_P(KilledAt, ARestartHasTheBalanceThatTheRoundHadDecided) {
  KillAndRestart(Kill::AfterTheLanding, GetParam().frames);
}

/// The moments whose tap decides.
class KilledBeforeTheLanding : public KilledAt {};

TEST_P(KilledBeforeTheLanding, ARestartHasTheBalanceFromBeforeTheTapOrTheDecidedOne) {
  KillAndRestart(Kill::BeforeTheLanding, GetParam().framesBeforeTheLanding);
  KillAndRestart(Kill::RacingTheLanding, GetParam().framesBeforeTheLanding);
}

std::vector<Moment> Deciding() {
  std::vector<Moment> deciding;
  std::ranges::copy_if(kMoments, std::back_inserter(deciding),
                       [](const Moment& moment) { return !moment.framesBeforeTheLanding.empty(); });
  return deciding;
}

const auto kNamed = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Rounds, KilledAt, testing::ValuesIn(kMoments), kNamed);
INSTANTIATE_TEST_SUITE_P(Rounds, KilledBeforeTheLanding, testing::ValuesIn(Deciding()), kNamed);

// Grants. The game is killed in the first frame that shows a grant to the player, by its receipt or by the balance
// on show, the writer held for some frames after the tap first: the restart has the grant all the same.

struct Grant {
  const char* name;
  bool panels;
  /// Plays to the moment before the grant.
  std::function<void(Driver& app)> reach;
  /// Grants, and gives the coins granted.
  std::function<std::int64_t(Driver& app)> grant;
};

/// What tells the player of coins: the collect tip or the coins-received popup, and the balance on show.
std::string GrantOnShow(bool panels) {
  if (panels) return Sight::Sees("TipCollect") ? "tip" : Sight::TextOf("CashCount");
  return Sight::Sees("UIGotCoinsPopup") ? "popup" : Sight::TextOf("TopBar/Cash/Label");
}

void ReachPanelLobby(Driver& app) { PanelGame(app).ReachLobby(); }

void ReachSceneMenu(Driver& app) {
  app.Step();
  app.Tap("StartScreen/Start");
  app.WaitUntil([] { return Engine::I().SceneName() == Scenes::kModeSelection; });
  app.Step();
}

void ReachSceneShop(Driver& app) {
  ReachSceneMenu(app);
  app.Tap("TopBar/Bonus");
}

const Grant kGrants[] = {
    {"PanelShopPack", true,
     [](Driver& app) {
       ReachPanelLobby(app);
       PanelGame(app).TapAndWait("CashPart/Buy");
     },
     [](Driver& app) {
       app.Tap("GoodsLists/Pack[5]/Take");
       return std::int64_t{20'000};
     }},
    {"PanelFreeBonus", true,
     [](Driver& app) {
       ReachPanelLobby(app);
       app.clock.ShiftWallTime(std::chrono::hours(5));
       app.WaitFor("FreeBouns/Collect");
     },
     [](Driver& app) {
       app.Tap("FreeBouns/Collect");
       return std::int64_t{500};
     }},
    {"PanelVideo", true,
     [](Driver& app) {
       ReachPanelLobby(app);
       PanelGame(app).TapAndWait("AdEarnBtn");
     },
     [](Driver& /*app*/) {
       ScriptedAds::I().Reward();
       ScriptedAds::I().Close();
       return std::int64_t{50};
     }},
    {"SceneShopPackage", false, ReachSceneShop,
     [](Driver& app) {
       app.Tap("UIShopPopup/Content/Packages/ItemButton1");
       return World::I().FindComponent<UIShopPopup>()->packageCoins.at(0);
     }},
    {"SceneGift", false, ReachSceneShop,
     [](Driver& app) {
       app.Tap("UIShopPopup/Content/Collect");
       return std::int64_t{500};
     }},
    {"ScenePackOffer", false,
     [](Driver& app) {
       ReachSceneMenu(app);
       PackHandler::ActivateStarterPack();
       World::I().FindComponents<UIPackPopup>(true).at(0)->Show("starterPackStartDate", {});
       app.Step();
     },
     [](Driver& app) {
       app.Tap("UIPackPopup/Content/Go");
       return PackHandler::Find("starterPackStartDate").coins;
     }},
};

/// What a child saw before it was killed.
struct KilledGrant {
  std::int64_t before = -1;
  std::int64_t coins = -1;
  /// The grant showed while its write was held.
  bool shownWhileHeld = false;
};

/// Plays to the grant in a child, holds the writer for `heldFrames` frames from the tap on, and kills the child in the
/// first frame that shows the grant.
KilledGrant KillAtReceipt(const Grant& grant, const DriverOptions& options, int heldFrames,
                          const std::filesystem::path& note) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      Driver app(options);
      grant.reach(app);
      FileWriter::Finish();
      const std::int64_t before = grant.panels ? Coins() : SceneCoins();
      const std::string unseen = GrantOnShow(grant.panels);
      std::optional<HeldWriter> held(std::in_place);
      app.waitsForWrites = false;
      const std::int64_t coins = grant.grant(app);
      // Frames of the virtual clock take no time: the writer, once free, is given time of its own to land.
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      for (int frame = 0; GrantOnShow(grant.panels) == unseen; ++frame) {
        if (frame == heldFrames) held.reset();
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the grant never showed");
        app.Step();
      }
      const bool shownWhileHeld = held.has_value();
      std::ofstream(note) << before << ' ' << coins << ' ' << shownWhileHeld;
      kill(getpid(), SIGKILL);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
    }
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not get to the receipt";
  KilledGrant killed;
  std::ifstream(note) >> killed.before >> killed.coins >> killed.shownWhileHeld;
  return killed;
}

class KilledAtTheReceipt : public testing::TestWithParam<Grant> {};

TEST_P(KilledAtTheReceipt, ARestartHasTheGrant) {
  const Grant& grant = GetParam();
  for (const int heldFrames : {0, 1, 3, 10}) {
    SCOPED_TRACE(testing::Message() << "the writer held " << heldFrames << " frames");
    const TempFolder folder;
    const TempFolder notes;
    DriverOptions options =
        grant.panels ? PanelGame::Regular([] { ScriptedAds::PlugIn(); }) : DriverOptions{.scene = "start"};
    options.dataFolder = folder.Path();
    const KilledGrant killed = KillAtReceipt(grant, options, heldFrames, notes / "killed");
    ASSERT_GE(killed.before, 0);
    EXPECT_FALSE(killed.shownWhileHeld) << "the grant showed before it was on disk";
    EXPECT_EQ(BalanceAfterRestart(grant.panels, folder.Path(), notes / "restarted"), killed.before + killed.coins);
  }
}

INSTANTIATE_TEST_SUITE_P(Grants, KilledAtTheReceipt, testing::ValuesIn(kGrants), kNamed);

}  // namespace
}  // namespace tindlewick
