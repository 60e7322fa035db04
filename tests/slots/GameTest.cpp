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

const GameAsset kScreen{"Slots/Prefab/GameMain/LuckySlots", "LuckySlots"};

/// The sample machine on the screen, with `coins` to play with.
class Slots : public testing::Test {
 protected:
  explicit Slots(std::int64_t coins = 100'000) {
    PanelGame(app).ReachLobby();
    SampleSlots::Use();
    PlayerGD::w().CoinCount = coins;
    UIManager::I().OpenUI(kScreen);
    app.Step(2);
  }

  SampleSlotsGame& Game() const { return *SampleSlotsGame::I(); }
  SampleSlotsUI& Ui() const { return *SampleSlotsUI::I; }
  bool IsReady() const {
    return Game().GameMainState == SGMState::ReadingSpin && Game().SpinType == SlotSpinType::User;
  }
  void SpinAndWait() {
    app.Tap("LuckySlots/Spin");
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
        const float top = window->Size().y / 2 - cell->Size().y * (static_cast<float>(row) + 0.5f);
        if (!cell->IsActiveInHierarchy() || Shown(cell) != LastPiece(wanted) ||
            std::abs(cell->LocalPosition().y - top) > 0.01f) {
          return testing::AssertionFailure() << "reel " << reel << " row " << row << " shows " << Shown(cell) << " at "
                                             << cell->LocalPosition().y << ", not " << wanted << " at " << top;
        }
      }
    }
    return testing::AssertionSuccess();
  }

  static std::string LastPiece(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

  Driver app{PanelGame::Regular()};
};

TEST_F(Slots, StopOnTheEngineResultAndPayItsLines) {
  for (int spin = 0; spin < 12; ++spin) {
    const std::int64_t before = PlayerGD::r().CoinCount;
    const std::int64_t bet = Game().GetTotalBetCount();
    SpinAndWait();
    ASSERT_TRUE(ShowsTheResult()) << "spin " << spin;

    std::vector<int> won;
    for (const auto& match : Game().SpinResult->AllMatch) {
      if (const auto* line = dynamic_cast<const LineMatchResult<ReelItem>*>(match.get()))
        won.push_back(line->PayLine->Id());
    }
    std::vector<int> shown;
    for (const auto& [id, line] : Ui().WinLineEffects) {
      if (line->GetNode()->IsActive()) shown.push_back(id);
    }
    std::ranges::sort(won);
    EXPECT_EQ(shown, won);
    EXPECT_EQ(PlayerGD::r().CoinCount, before - bet + Game().TotalWinCount);
    EXPECT_EQ(Game().TotalWinCount, std::llround(Game().SpinResult->PayOutSum) * Game().LineBetCount());
  }
}

}  // namespace
}  // namespace tindlewick
