/*
 * Drives the reel spinners through the real app on its virtual clock and checks where their cells
 * stand at given times. The `Reel` fixture builds a spinner of either kind and records each cell
 * and row its callback is told. Tests clear that record before a stop or drop, step the time on,
 * and compare the places of the reported rows with the resting ones. The horizontal reel and the
 * last test set up their own nodes, as they need another layout or a spinner without `Init`.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/scene/Time.h"
#include "slots/spinners/SlotsDropSpinner.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;

/// A reel 300 high of 100-high cells and three rows, and what its callback was told.
template <class Spinner>
class Reel : public testing::Test {
 protected:
  // The order counts: `Init` hands over the row count, callback and cell template that
  // `CreateItems` works with. The callback is also recorded during this set-up, so a test that
  // counts reports clears `rows` first.
  Reel() {
    Node* const node = app.Show(R"(<node size="150 300"/>)");
    cell = app.Show(R"(<node name="Cell" size="150 100" active="false"/>)");
    spinner = node->Add<Spinner>();
    spinner->Init(0, 3, {spinner, [this](Node* shown, int, int row) { rows.emplace_back(shown, row); }}, cell, nullptr);
    spinner->CreateItems(0);
    app.Step();
  }
  /// The cells that show result rows, by row.
  std::map<int, Node*> RowCells() const {
    // A later report replaces an earlier one for the same row, so this gives the latest cell of
    // each. Reports for rows outside 0 to 2 are left out.
    std::map<int, Node*> cells;
    for (const auto& [shown, row] : rows) {
      if (row >= 0 && row < 3) cells[row] = shown;
    }
    return cells;
  }
  /// Where the rows' cells are, top down.
  std::vector<float> RowPlaces() const {
    // The map is sorted by row, which puts row 0 first. At rest the places are 100, 0 and -100, as
    // the middle cell sits at the window's centre.
    std::vector<float> places;
    for (const auto& [row, shown] : RowCells()) places.push_back(shown->LocalPosition().y);
    return places;
  }
  int Cells() const { return spinner->GetNode()->ChildCount(); }

  Driver app;
  Node* cell = nullptr;
  Spinner* spinner = nullptr;
  std::vector<std::pair<Node*, int>> rows;
};

using Scrolling = Reel<SlotReelSpinner>;
using Dropping = Reel<SlotsDropSpinner>;

TEST_F(Scrolling, SpeedsUpEvenlyFromTheFirstFrame) {
  spinner->StartSpin(0, 1000, 0.5f);
  app.Step();
  const float frame = Time::Delta();
  // `Speed` is a distance per frame, negative for downwards. After one frame the reel has gained
  // frame / 0.5 of its full speed; after the half second it has all of it, and with a time of 0 at
  // once.
  EXPECT_NEAR(spinner->Speed, -1000 * frame / 0.5f * frame, 1e-3);
  app.Wait(0.6);
  EXPECT_NEAR(spinner->Speed, -1000 * frame, 1e-3);
  spinner->StartSpin(0, 2000, 0);
  app.Step();
  EXPECT_NEAR(spinner->Speed, -2000 * frame, 1e-3) << "a spinning reel takes new speeds";
}

// A spin at speed 0 moves nothing and reports no rows, yet the reel counts as spinning.
TEST_F(Scrolling, ThatHasNoSpeedStandsStill) {
  const float before = spinner->GetItem(0)->LocalPosition().y;
  rows.clear();
  spinner->StartSpin(0);
  app.Wait(0.5);
  EXPECT_EQ(spinner->GetItem(0)->LocalPosition().y, before);
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(spinner->IsSpining());
}

TEST_F(Scrolling, StopsWithTheResultRowsInTheWindow) {
  // A stop asked to take 0.1 s still takes 0.3 s, while 0.5 s is kept as asked. The checks lie
  // 0.05 s to either side: for the first, unsettled at 0.25 s and at rest at 0.35 s.
  const std::pair<float, float> stops[] = {{0.1f, 0.3f}, {0.5f, 0.5f}};
  for (const auto& [asked, used] : stops) {
    spinner->StartSpin(1500);
    app.Wait(0.4);
    rows.clear();
    spinner->StopSpin(asked, false);
    // One cell without a result row comes first, then the three rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].second, SlotReelSpinner::kNoRow);
    app.Wait(used - 0.05);
    EXPECT_THAT(RowPlaces(), testing::Not(ElementsAre(100, 0, -100))) << "still settling after " << used - 0.05;
    app.Wait(0.1);
    EXPECT_THAT(RowPlaces(), ElementsAre(100, 0, -100)) << asked;
    EXPECT_EQ(spinner->GetItemByPosIndex(1), RowCells()[1]);
  }
  rows.clear();
  spinner->StopSpin(0.3f, false);
  EXPECT_TRUE(rows.empty()) << "a reel that stands does not stop again";
}

TEST_F(Scrolling, StopsHalfACellLowerWhenAsked) {
  spinner->StartSpin(1500);
  app.Wait(0.3);
  rows.clear();
  spinner->StopSpin(0.3f, true);
  app.Wait(0.4);
  // Half of a 100-high cell below the usual 100, 0, -100.
  EXPECT_THAT(RowPlaces(), ElementsAre(50, -50, -150));
}

TEST_F(Scrolling, RecyclesItsCellsOverManySpins) {
  int cells = 0;
  for (int spin = 0; spin < 12; ++spin) {
    spinner->StartSpin(1500);
    app.Wait(0.3);
    spinner->StopSpin(0.3f, false);
    app.Wait(0.4);
    // The count is taken after the third spin, which leaves the reel time to make what it needs;
    // nine more spins must not add to it.
    if (spin == 2) cells = Cells();
  }
  EXPECT_EQ(Cells(), cells);
  spinner->RemoveAllItems();
  EXPECT_EQ(spinner->GetItem(0), nullptr);
}

TEST(HorizontalReel, RunsLeftwardsAndStopsWithRowZeroAtTheLeft) {
  Driver app;
  Node* const node = app.Show(R"(<node size="300 150"/>)");
  Node* const cell = app.Show(R"(<node name="Cell" size="100 150" active="false"/>)");
  auto* const spinner = node->Add<SlotReelSpinner>();
  // Direction 0 lays the reel out sideways, so places are read from x and the sizes are turned
  // round.
  spinner->SetScrollDirection(0);
  std::map<int, Node*> rows;
  spinner->Init(0, 3, {spinner, [&](Node* shown, int, int row) { rows[row] = shown; }}, cell, nullptr);
  spinner->CreateItems(0);
  app.Step();
  const float start = spinner->GetItem(0)->LocalPosition().x;
  spinner->StartSpin(600);
  app.Step();
  EXPECT_NEAR(spinner->Speed, -600 * Time::Delta(), 1e-3) << "a positive speed runs towards the low end";
  EXPECT_LT(spinner->GetItem(0)->LocalPosition().x, start);
  app.Wait(0.4);
  rows.clear();
  spinner->StopSpin(0.3f, false);
  ASSERT_EQ(rows.size(), 4u);
  const auto places = [&rows] {
    return std::vector{rows.at(0)->LocalPosition().x, rows.at(1)->LocalPosition().x, rows.at(2)->LocalPosition().x};
  };
  // The window reaches from -150 to 150, so row 0 starts with its middle beyond the right edge.
  EXPECT_GT(places()[0], 150) << "the rows come in from the right";
  app.Wait(0.4);
  EXPECT_THAT(places(), ElementsAre(-100, 0, 100));
  EXPECT_EQ(spinner->GetItemByPosIndex(0), rows.at(0));
}

TEST_F(Dropping, FallsOutAndTheResultFallsIn) {
  ASSERT_EQ(Cells(), 3);
  rows.clear();
  spinner->DropSpin(1);
  app.Wait(0.8);
  EXPECT_TRUE(rows.empty());
  app.Wait(0.1);
  ASSERT_EQ(rows.size(), 3u);
  // The places are the resting ones raised by 300, the height of the window.
  EXPECT_THAT(RowPlaces(), ElementsAre(400, 300, 200)) << "a full column above the window";
  app.Wait(0.55);
  EXPECT_THAT(RowPlaces(), testing::Not(ElementsAre(100, 0, -100)));
  app.Wait(0.1);
  EXPECT_THAT(RowPlaces(), ElementsAre(100, 0, -100));
  EXPECT_EQ(Cells(), 3);
}

TEST_F(Dropping, FillsTheRowsThatWereTaken) {
  spinner->DropSpin(0.2f);
  app.Wait(1);
  // Keeps the old cells at hand, since `rows` is cleared before the refill.
  const std::map<int, Node*> before = RowCells();
  spinner->RemoveItemByPos({0, 1});
  EXPECT_FALSE(before.at(0)->IsActive());
  rows.clear();
  EXPECT_EQ(spinner->DropDownBottom(0.2f), 1);
  spinner->DoFull(0.3f);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[1].second, 1);
  EXPECT_THAT(rows[2].second, 0);
  // Rows 0 and 1 were taken and row 2 is left. The new cells are reported from the bottom up: row
  // 1 starts at 200, just above the window, and row 0 on top of it at 300.
  EXPECT_EQ(rows[1].first->LocalPosition().y, 200);
  EXPECT_EQ(rows[2].first->LocalPosition().y, 300);
  app.Wait(0.4);
  EXPECT_THAT(RowPlaces(), ElementsAre(100, 0, -100));
}

TEST(Spinners, NeedTheirPartsAndTurnAtAFixedPace) {
  Driver app;
  // Has to come before the call that logs the error, or the next step would throw. The three
  // frames after it turn the node by 5 degrees each.
  app.ExpectError("SlotsDropSpinner Dont Init!!!");
  Node* const node = app.Show(R"(<node size="96 96"><Spinner/></node>)");
  node->Add<SlotsDropSpinner>()->CreateItems(0);
  app.Step(3);
  EXPECT_FLOAT_EQ(node->rotation, -15);
}

}  // namespace
}  // namespace tindlewick
