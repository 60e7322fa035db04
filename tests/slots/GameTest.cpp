/*
 * Plays the sample slot machine through its screen, with taps and frames, and holds three things
 * against each other: the engine's result, the pictures on the reels and the player's coins. The
 * fixture reaches the lobby, loads the sample workbooks and sets the coins before a test opens a
 * screen. SpinLog hears of finished spins over the message bus, which lets the tests of automatic
 * and free spins add up wins over a whole series.
 */
#include <gmock/gmock.h>

#include "data/player/PlayerGD.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "support/Driver.h"
#include "support/PanelGame.h"
#include "support/SampleSlots.h"
#include "support/SampleSlotsGame.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;

// Two screens that the same fixture can drive. They differ in their reel spinners: the second
// one's are SlotsDropSpinner, as its test confirms before it spins.
const GameAsset kScreen{"Slots/Prefab/GameMain/LuckySlots", "LuckySlots"};
const GameAsset kDrops{"Slots/Prefab/GameMain/LuckyDrops", "LuckyDrops"};

/// The spins that the screen was told of.
struct SpinLog : Trackable {
  static HandlerTable<SpinLog> Handlers() { return {{&SpinLog::OnFinish, SGMEvent::SpinFinish}}; }
  void OnFinish(const SpinResultPtr<ReelItem>& result) { finished.push_back(result); }
  // Rounds the pay of each spin before multiplying, as the game does for TotalWinCount; rounding
  // the sum instead could differ. A pay of 7.5 at a line bet of 5 counts as 8 * 5 = 40. The bet
  // has to be the same for all logged spins.
  std::int64_t Won(std::int64_t lineBet) const {
    std::int64_t won = 0;
    for (const auto& result : finished) won += std::llround(result->PayOutSum) * lineBet;
    return won;
  }
  std::vector<SpinResultPtr<ReelItem>> finished;
};

/// The sample machine on the screen.
class Slots : public testing::Test {
 protected:
  Slots() {
    PanelGame(app).ReachLobby();
    SampleSlots::Use();
    PlayerGD::w().CoinCount = 100'000;
    // The log joins the bus before a screen opens, so the first spin is already counted.
    MessageManger::I().AddEvent(&spins);
  }
  void Open(const GameAsset& screen = kScreen) {
    UIManager::I().OpenUI(screen);
    app.Step(2);
  }

  SampleSlotsGame& Game() const { return *SampleSlotsGame::I(); }
  SampleSlotsUI& Ui() const { return *SampleSlotsUI::I; }
  bool IsReady() const {
    // The spin type is asked as well as the state, so the machine does not count as ready while it
    // is in spins of another type, such as free ones.
    return Game().GameMainState == SGMState::ReadingSpin && Game().SpinType == SlotSpinType::User;
  }
  void SpinAndWait() {
    app.Tap("Controls/Spin");
    app.WaitUntil([&] { return IsReady(); });
    // The bus brings the screen one event a frame.
    app.Step(kEventsOfASpin);
  }

  static constexpr int kEventsOfASpin = 10;

  /// What the cell shows, by the name of its picture.
  static std::string Shown(const Node* cell) { return cell->Require<Image>("Symbol")->sprite->name; }

  /// Every result row shows the engine's symbol, in the reel's window at that row.
  testing::AssertionResult ShowsTheResult() const {
    const auto& reels = Game().Machine->Engine()->Reels();
    for (int reel = 0; reel < std::ssize(reels); ++reel) {
      const Node* const window = Ui().ReelSpinners[reel]->GetNode();
      for (int row = 0; row < reels[reel]->Count; ++row) {
        const Node* cell = Ui().GetSpinnerItem(reel, row);
        const std::string wanted = SampleSlotsScreen::SymbolSprite(reels[reel]->GetCell(row)->Id.get());
        // Positions are measured from the window's middle with y upwards, and row 0 is at the top.
        // In a window 300 high with cells of 100, the rows belong at 100, 0 and -100.
        const float top = window->Size().y / 2 - cell->Size().y * (static_cast<float>(row) + 0.5f);
        // SymbolSprite gives a path and the picture carries just a name, so the last piece of the
        // path is compared. The hundredth of slack allows for float rounding, not for a cell that
        // has stopped short.
        if (!cell->IsActiveInHierarchy() || Shown(cell) != LastPiece(wanted) ||
            std::abs(cell->LocalPosition().y - top) > 0.01f) {
          return testing::AssertionFailure() << "reel " << reel << " row " << row << " shows " << Shown(cell) << " at "
                                             << cell->LocalPosition().y << ", not " << wanted << " at " << top;
        }
      }
    }
    return testing::AssertionSuccess();
  }

  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole text comes
  // back.
  static std::string LastPiece(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

  // Members are built in this order and destroyed in reverse, so the driver is there before the
  // log and outlasts it.
  Driver app{PanelGame::Regular()};
  SpinLog spins;
};

TEST_F(Slots, StopOnTheEngineResultAndPayItsLines) {
  Open();
  for (int spin = 0; spin < 12; ++spin) {
    // Coins and bet are read before the tap, since the spin changes the coins.
    const std::int64_t before = PlayerGD::r().CoinCount;
    const std::int64_t bet = Game().GetTotalBetCount();
    SpinAndWait();
    ASSERT_TRUE(ShowsTheResult()) << "spin " << spin;

    std::vector<int> won;
    for (const auto& match : Game().SpinResult->AllMatch) {
      // Matches of other kinds have no pay line, so they are left out of the comparison with the
      // line effects.
      if (const auto* line = dynamic_cast<const LineMatchResult<ReelItem>*>(match.get()))
        won.push_back(line->PayLine->Id());
    }
    std::vector<int> shown;
    for (const auto& [id, line] : Ui().WinLineEffects) {
      if (line->GetNode()->IsActive()) shown.push_back(id);
    }
    // Matches come in the order the engine found them. Sorting by id lets them be compared with
    // the effects, which are collected in the order of their ids.
    std::ranges::sort(won);
    EXPECT_EQ(shown, won);
    EXPECT_EQ(PlayerGD::r().CoinCount, before - bet + Game().TotalWinCount);
    EXPECT_EQ(Game().TotalWinCount, std::llround(Game().SpinResult->PayOutSum) * Game().LineBetCount());
  }
}

TEST_F(Slots, LetEventsThatComeAsTheScreenClosesPass) {
  Open();
  // An amount shown outside the screen outlives it.
  Text* const won = app.Show(R"(<node><Text text="kept"/></node>)")->Get<Text>();
  // With the screen's text swapped for one that outlives it, a handler that still wrote its total
  // after closing would change "kept", and the test would see it.
  Ui().TotalWinText = won;
  // Both messages are sent without a frame in between and the screen closes at once, so they are
  // still waiting when it goes. The steps that follow give the bus time to deliver them.
  MessageManger::SendMessage(SGMEvent::SpinStart, std::make_shared<SpinInput>(SlotSpinType::User, 9));
  MessageManger::SendMessage(SGMEvent::BetChange, std::array{0, 1});
  UIManager::I().Close(kScreen, true);
  app.Step(kEventsOfASpin);
  EXPECT_EQ(SampleSlotsGame::I(), nullptr);
  EXPECT_EQ(won->text, "kept");
  EXPECT_TRUE(app.errors.empty());
}

TEST_F(Slots, DropTheirTilesOntoTheResult) {
  Open(kDrops);
  // Without this check the test could pass on ordinary spinners and say nothing about dropping
  // tiles.
  ASSERT_NE(dynamic_cast<SlotsDropSpinner*>(Ui().ReelSpinners[0].Get()), nullptr);
  for (int spin = 0; spin < 4; ++spin) {
    SpinAndWait();
    ASSERT_TRUE(ShowsTheResult()) << "spin " << spin;
  }
}

TEST_F(Slots, PlayAnAutomaticGroupToItsEnd) {
  Open();
  const std::int64_t before = PlayerGD::r().CoinCount;
  const std::int64_t bet = Game().GetTotalBetCount();
  app.Tap("Controls/Auto");
  app.Step();
  EXPECT_FALSE(app.CanTap("Controls/Spin"));
  EXPECT_TRUE(app.CanTap("Controls/StopAuto"));
  app.WaitUntil([&] { return spins.finished.size() == 10 && IsReady(); }, 60);
  // The count is taken again after a pause, which would reveal an eleventh spin starting once the
  // group has ended.
  app.Wait(2);
  EXPECT_EQ(spins.finished.size(), 10u);
  EXPECT_EQ(PlayerGD::r().CoinCount, before - 10 * bet + spins.Won(Game().LineBetCount()));
}

TEST_F(Slots, StopAnAutomaticGroupAtOnce) {
  Open();
  app.Tap("Controls/Auto");
  // Long enough for the first spin to start but not to end. That spin still runs to its finish,
  // and the pause below shows that no second one follows.
  app.Wait(0.2);
  app.Tap("Controls/StopAuto");
  app.WaitUntil([&] { return IsReady(); });
  app.Wait(2);
  EXPECT_EQ(spins.finished.size(), 1u);
}

TEST_F(Slots, GiveFreeSpinsForThreeScatters) {
  Open();
  ISlotsEngine<ReelItem>& engine = *Game().Machine->Engine();
  const Symbol<ReelItem> scatter = Game().Machine->GetReelItem("Scatter");
  // The scatters are put in first and then locked, so the spin leaves these three cells as they
  // are and the award does not depend on chance.
  for (int reel = 0; reel < 3; ++reel) engine.GetItem(reel, 1)->SetId(scatter);
  engine.SetLockMap(true, {{0, 1}, {1, 1}, {2, 1}});
  const std::int64_t before = PlayerGD::r().CoinCount;
  app.Tap("Controls/Spin");
  // The locks go as soon as the tap has drawn the outcome. Left on, they would show three scatters
  // again in the free spins and award more.
  engine.SetLockMap(false, {});
  app.WaitUntil([&] { return Game().SpinType == SlotSpinType::Free; });
  EXPECT_EQ(engine.Reels()[0]->NowSpinGroup, "Free");
  app.WaitUntil([&] { return IsReady(); }, 120);
  app.Wait(2);

  // One paid spin and the free ones it gave. The bet is therefore taken once below, while the wins
  // of the whole series are added.
  EXPECT_GE(spins.finished.size(), 1u + SampleSlotsGame::kFreeSpins);
  EXPECT_EQ(engine.Reels()[0]->NowSpinGroup, "Normal");
  EXPECT_EQ(PlayerGD::r().CoinCount, before - Game().GetTotalBetCount() + spins.Won(Game().LineBetCount()))
      << "the free spins cost nothing";
}

TEST_F(Slots, OfferOnlyTheBetsThatCanBeMade) {
  // Set before opening, because the screen picks its first bet from the coins: 4500 / 100 = 45,
  // and 45 / 9 lines = 5.
  PlayerGD::w().CoinCount = 4500;
  Open();
  EXPECT_EQ(Game().LineBetCount(), 5) << "a hundredth of the coins over nine lines";
  const int last = static_cast<int>(Game().LineBetList->size()) - 1;
  const auto enabled = [&] {
    return std::vector{Ui().BetReduceButton->interactable, Ui().BetAddButton->interactable,
                       Ui().MaxBetButton->interactable};
  };
  app.Tap("Controls/MaxBet");
  app.Step(2);
  EXPECT_EQ(Game().LineBetIndex, last);
  EXPECT_THAT(enabled(), ElementsAre(true, false, false));
  EXPECT_EQ(app.TextOf("Controls/LineBet/Value"), "100");
  EXPECT_EQ(app.TextOf("Controls/TotalBet/Value"), "900");

  // Calls the handlers directly, past buttons that are disabled by now, to show that the index
  // stays within the list by itself.
  Ui().DoMaxBet();
  Ui().DoAddBetAdd();
  EXPECT_EQ(Game().LineBetIndex, last);
  while (Game().LineBetIndex > 0) app.Tap("Controls/LineBet/Reduce");
  app.Step(2);
  EXPECT_THAT(enabled(), ElementsAre(false, true, true));
  // The lowest line bet is 1, and nine lines make 9; at the top it was 100 * 9 = 900.
  EXPECT_EQ(app.TextOf("Controls/TotalBet/Value"), "9");
}

TEST_F(Slots, SendThePlayerToTheShopWhenCoinsRunShort) {
  // Less than 9, the smallest total bet, so no choice of bet could make this spin possible.
  PlayerGD::w().CoinCount = 5;
  Open();
  const auto before = Game().SpinResult;
  app.Tap("Controls/Spin");
  app.WaitFor("GameChargeUI");
  // The same result object as before the tap means that no outcome was drawn, not merely that
  // nothing was charged.
  EXPECT_EQ(Game().SpinResult, before);
  EXPECT_EQ(PlayerGD::r().CoinCount, 5);
}

}  // namespace
}  // namespace tindlewick
