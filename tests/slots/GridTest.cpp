/*
 * Checks a draggable grid that shows a large table through a small, fixed set of nodes. The
 * fixture plays the owner: the grid reports a drag step, the handler passes it to MoveGird, and
 * the nodes are moved and given new data. Shown reads the nodes back by position, and IsCovered
 * uses that to look for bare edges and wrong data after each frame of a drag. The last test uses
 * the grid model alone, without a view.
 */
#include <gmock/gmock.h>

#include <map>

#include "slots/grid/DragFixCountGrid.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;

// The view has room for 5 by 5 cells, and one more column and row cover the edges while cells are
// cut off: 36 nodes for 60,000 data cells, so far drags must reuse them.
constexpr int kColumns = 200, kRows = 300;
constexpr float kWidth = 100, kHeight = 80;

/// A view of 500 × 400 over 200 × 300 cells, moved by its own drags, as an owner would.
class Grid : public testing::Test {
 protected:
  Grid() {
    view =
        app.Show(R"(<node size="500 400"><Image raycastTarget="true" color="#10204080"/><DragFixCountGrid/></node>)");
    cell =
        app.Show(R"(<node name="Cell" size="100 80" active="false"><Image/><node name="Label"><Text/></node></node>)");
    app.Step();
    grid = view->Get<DragFixCountGrid>();
    // Starts at data cell 0 with its middle at (-200, 160): the view's corner is at (-250, 200),
    // and half a cell is 50 by 40.
    grid->CreateGrid(cell, kColumns, kRows, kWidth, kHeight, 0, Vec3(-200, 160, 0));
    // The grid reports drags and leaves the moving to its owner; without this handler the drags
    // would change nothing.
    grid->onGridDrag = [this](Vec3 step) { grid->grid->MoveGird(step); };
    grid->onGridOpretionOver = [this](GridOpreationType type) { gestures.push_back(type); };
    app.Step();
  }

  /// The cells that are shown, by their place in the view, and the data each shows.
  std::map<std::pair<float, float>, int> Shown() const {
    // The y is negated so that the map sorts from left to right and then downwards, which makes
    // the first entry the top left cell. IsCovered and First rely on that.
    std::map<std::pair<float, float>, int> shown;
    for (Node* child : view->Children()) {
      if (child->IsActive()) shown[{child->LocalPosition().x, -child->LocalPosition().y}] = std::stoi(TextOf(child));
    }
    return shown;
  }
  static std::string TextOf(const Node* node) { return node->Require<Text>("Label")->text; }

  /// Whole cells of consecutive data, edge to edge, over all of the view.
  testing::AssertionResult IsCovered() const {
    const auto shown = Shown();
    const auto [corner, first] = *shown.begin();
    float right = -1e9f, bottom = -1e9f;
    for (const auto& [place, data] : shown) {
      const float column = (place.first - corner.first) / kWidth, row = (place.second - corner.second) / kHeight;
      // One column to the right is the next index, one row down is kColumns further. With 405 in
      // the corner, the cell two to the right and one below must show 405 + 2 + 200 = 607.
      const int expected =
          first + static_cast<int>(std::lround(column)) + static_cast<int>(std::lround(row)) * kColumns;
      if (data != expected || std::abs(column - std::round(column)) > 1e-3f ||
          std::abs(row - std::round(row)) > 1e-3f) {
        return testing::AssertionFailure() << "cell at " << place.first << ", " << -place.second << " shows " << data;
      }
      right = std::max(right, place.first + kWidth / 2);
      bottom = std::max(bottom, place.second + kHeight / 2);
    }
    // The view reaches 250 to the sides and 200 up and down, less a hundredth for rounding. The
    // child count shows that the nodes were reused and none added.
    if (corner.first - kWidth / 2 > -249.99f || right < 249.99f || corner.second - kHeight / 2 > -199.99f ||
        bottom < 199.99f || view->ChildCount() != 6 * 6) {
      return testing::AssertionFailure() << "bare edges or " << view->ChildCount() << " cells, from " << first << " at "
                                         << corner.first << ", " << -corner.second << " to " << right << ", "
                                         << -bottom;
    }
    return testing::AssertionSuccess();
  }

  /// Drags by `way` a number of times, fast and slow, looking at every frame.
  void DragAndCheck(Vec2 way, int drags) {
    for (int drag = 0; drag < drags; ++drag) {
      // A drag of 360 takes 30 a frame in 12 frames, but 120 in 3, which is wider than a cell and
      // so more than one step may move.
      const int frames = drag % 2 == 0 ? 12 : 3;
      // Starting half the way before the middle keeps the finger inside the view: 180 of 250
      // sideways and 140 of 200 upwards.
      Vec2 finger = MiddleOf(view) - way / 2.0f;
      app.Press(finger);
      for (int frame = 0; frame <= frames; ++frame) {
        if (frame < frames) app.MoveTo(finger += way / static_cast<float>(frames));
        if (frame == frames) app.Release(finger);
        ASSERT_TRUE(IsCovered()) << "drag " << drag << " frame " << frame;
      }
    }
  }

  int First() const { return Shown().begin()->second; }

  Driver app;
  Node* view = nullptr;
  Node* cell = nullptr;
  DragFixCountGrid* grid = nullptr;
  std::vector<GridOpreationType> gestures;
};

TEST_F(Grid, StaysCoveredThroughFarDragsBothWays) {
  ASSERT_TRUE(IsCovered());
  // Forty drags could cover at most 144 columns and 140 rows. The bounds below are lower because
  // fast steps are cut to one cell.
  DragAndCheck({-360, 280}, 40);
  const int far = First();
  EXPECT_GT(far % kColumns, 60);
  EXPECT_GT(far / kColumns, 50);
  // More drags than went out, so the grid runs into its first cell and has to stop there.
  DragAndCheck({360, -280}, 60);
  EXPECT_EQ(First(), 0) << "the first data cell stops at the corner";
  DragAndCheck({360, -280}, 2);
  EXPECT_EQ(Shown().begin()->first, (std::pair(-200.0f, -160.0f)));
}

TEST_F(Grid, MovesAtMostACellAStepAndNeverPastTheData) {
  EXPECT_EQ(grid->grid->MoveGird({30, -20, 0}), Vec3(0, 0, 0)) << "the first data cell is at the near corner";
  // The return value is the step really taken: -250 is cut to one width, -100, and 130 to one
  // height, 80.
  EXPECT_EQ(grid->grid->MoveGird({-250, 130, 0}), Vec3(-100, 80, 0));
  EXPECT_EQ(grid->grid->MoveGird({300, 0, 0}), Vec3(100, 0, 0));
  // Puts data row 294, column 194 one cell outside the view's top left. Six columns and rows from
  // there end with the last data cell exactly at the bottom right corner, so a further step is
  // refused.
  grid->UpdateGrid({-300, 240, 0}, (kRows - 6) * kColumns + kColumns - 6, kWidth, kHeight);
  EXPECT_EQ(grid->grid->MoveGird({-30, 20, 0}), Vec3(0, 0, 0)) << "the last data cell is at the far corner";
}

TEST_F(Grid, TellsClicksLongTouchesAndDragsApart) {
  std::vector<Vec3> clicks;
  grid->onClickGrid = [&](Vec3 at) { clicks.push_back(at); };
  app.TapAt(MiddleOf(view) + Vec2(20, 10));
  app.Press(MiddleOf(view));
  app.Wait(0.4);
  app.Release(MiddleOf(view));
  app.Drag(MiddleOf(view), MiddleOf(view) + Vec2(60, 0));
  // The cover lies over the grid and takes the second drag, which is why three gestures are
  // expected and not four.
  Node* const cover = app.Show(R"(<node size="100 100"><Image raycastTarget="true"/></node>)");
  app.Drag(MiddleOf(cover), MiddleOf(cover) + Vec2(60, 0));
  EXPECT_THAT(gestures, ElementsAre(GridOpreationType::Click, GridOpreationType::LongTouch, GridOpreationType::Drag));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(clicks[0].x, 20, 0.01);
}

TEST_F(Grid, ScalesAboutItsMiddleAndByTheWheel) {
  grid->grid->MoveGird({-30, 20, 0});
  const ColorGridNode* middle = grid->GetNodeByPos(Vec3(0));
  const int data = middle->dataIndex;
  // Place and index are copied before scaling, because afterwards the node itself may stand
  // elsewhere or show other data.
  const Vec3 at = middle->pos;
  grid->DoScale(1.5f);
  EXPECT_EQ(grid->grid->gridNodeWidth(), 150);
  EXPECT_EQ(grid->GetNodeByPos(at)->dataIndex, data);
  EXPECT_EQ(grid->GetNodeByPos(at)->pos, at);

  std::vector<float> factors;
  grid->onScroll = [&](float factor) { factors.push_back(factor); };
  // The factor does not grow with the notches: 5 up gives 2, 4 down gives a half, and 0 gives 1,
  // which leaves the size alone.
  for (const float notches : {5.0f, -4.0f, 0.0f}) grid->OnWheel({0, notches});
  app.Wheel(MiddleOf(view), {0, 5});
  EXPECT_THAT(factors, ElementsAre(2, 0.5f, 1, 2));
}

TEST(GridModel, WithoutNodesDoesNothing) {
  SuperGird<GridNode> grid;
  // With no nodes there is no data edge to stop at, so the step comes back whole.
  EXPECT_EQ(grid.MoveGird({5, 5, 0}), Vec3(5, 5, 0));
  EXPECT_EQ(grid.GetNodeByPos(Vec3(0)), nullptr);
  EXPECT_EQ(grid.head(), nullptr);
  grid.DoScale(2, 10, 10);
  EXPECT_EQ(grid.gridNodeWidth(), 0);

  // Rows without columns, laid out by count or over data that has no columns, make no table either.
  SuperGird<GridNode> counted(nullptr, 5, 4);
  counted.SetGridData(0, 4, 10, 10, Vec3(0));
  counted.CreateGridNodes();
  EXPECT_EQ(counted.MoveGird({5, 5, 0}), Vec3(5, 5, 0));
  EXPECT_EQ(counted.GetVertNodes(0), std::nullopt);
  SuperGird<GridNode> shown(nullptr, 0, 4);
  shown.SetGridData(GridArea(20, -20, -20, 20), 10, 10, Vec3(-15, 15, 0), 0);
  shown.CreateGridNodes();
  EXPECT_EQ(shown.head(), nullptr);
  EXPECT_EQ(shown.MoveGird({5, 5, 0}), Vec3(5, 5, 0));
}

}  // namespace
}  // namespace tindlewick
