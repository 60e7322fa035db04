/*
 * Drives lists that reuse a handful of item nodes for many data indices, and checks that the view
 * stays filled while they scroll, glide, jump and snap. The Lists tests run once for each axis,
 * with Onwards hiding the difference in direction. The fill callback records which index each node
 * holds, and the helpers sort the active nodes by place and compare neighbours. A list must be
 * shown and initialised before the helpers that read places can be used. ExecuteParentScroll is
 * tested apart, with its own Driver.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/Driver.h"
#include "widgets/scroll/DynamicScrollRect.h"
#include "widgets/scroll/ExecuteParentScroll.h"
#include "widgets/scroll/FixPosScrollRectCtrl.h"
#include "widgets/scroll/FixPosScrollRectEventBloack.h"
#include "widgets/scroll/LoopScrollReel.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A view 500 long with items 100 long, along x (0) or y (1), and what the fill callback has put into the items.
class Lists : public testing::TestWithParam<int> {
 protected:
  int Axis() const { return GetParam(); }
  // Points towards later items: right along x, and down along y, where world y is negative. Moving
  // content by Onwards(-d) therefore brings later items into view.
  Vec2 Onwards(float length) const { return Axis() == 0 ? Vec2(length, 0) : Vec2(0, -length); }

  // One assignment serves both records: shown keeps the latest index of each node, while fills
  // keeps the order of calls, repeats included.
  FillItem Fill() {
    return [this](Node* node, int index) { fills.push_back(shown[node] = index); };
  }

  DynamicScrollRect* ShowList(int count) {
    view = app.Show(Axis() == 0 ? R"(<node size="500 500"><ScrollView content="C" horizontal="true" vertical="false"/>
                                       <DynamicScrollRect direction="DirX"/><node name="C" anchor="fill-left"/></node>)"
                                : R"(<node size="500 500"><ScrollView content="C"/>
                                       <DynamicScrollRect direction="DirY"/><node name="C" anchor="fill-top"/></node>)");
    view->Get<DynamicScrollRect>()->Init(count, Fill(), item);
    app.Step();
    return view->Get<DynamicScrollRect>();
  }

  LoopDynamicScrollRect* ShowCarousel() {
    view = app.Show(R"(<node size="500 500"><LoopDynamicScrollRect/></node>)");
    auto* const list = view->Get<LoopDynamicScrollRect>();
    // Set before Init, which lays out the items. The enum's values are taken to be the axis
    // numbers 0 and 1.
    list->direction = static_cast<LoopDynamicScrollRect::Direction>(Axis());
    list->Init(20, Fill(), item);
    app.Step();
    return list;
  }

  /// How far the item's middle is from the view's start edge.
  float PlaceOf(const Node* node) const {
    // Local coordinates start at the view's middle, so half of 500 is added. Along y the sign is
    // turned first: a local y of 200 becomes -200 + 250 = 50, the place of a first item flush with
    // the edge.
    return view->ToLocal(node->WorldPosition())[Axis()] * Onwards(1)[Axis()] + 250;
  }

  std::map<float, int> DataByPlace() const {
    std::map<float, int> data;
    for (const auto& [node, index] : shown) {
      if (node->IsActive()) data[PlaceOf(node)] = index;
    }
    return data;
  }

  // Needs at least one active filled item, since it reads the first map entry unchecked.
  int FirstData() const { return DataByPlace().begin()->second; }

  testing::AssertionResult IsCovered() const {
    const std::map<float, int> data = DataByPlace();
    const auto [firstPlace, first] = *data.begin();
    // Six nodes in total shows that nodes are reused. An item's middle is 50 from its edges, so a
    // first place of at most 50 and a last of at least 450 leave no gap at either end.
    bool ok = shown.size() == 6 && firstPlace < 50.1f && data.rbegin()->first > 449.9f;
    for (int i = 0; const auto& [place, index] : data) {
      ok &= index == first + i && std::abs(place - firstPlace - 100.0f * i) < 0.1f;
      ++i;
    }
    return ok ? testing::AssertionSuccess() : testing::AssertionFailure() << testing::PrintToString(data);
  }

  /// Swipes, slowly and at several items a frame, and looks at every frame.
  void SwipeAndCheck(float sign, int swipes) {
    for (int swipe = 0; swipe < swipes; ++swipe) {
      // A swipe covers 460 in 13 frames, about 35 each, or in 2 frames of 230, more than two items
      // at once. Three frames after the release are checked as well.
      const int frames = swipe % 2 == 0 ? 13 : 2;
      Vec2 finger = MiddleOf(view) - Onwards(sign * 230);
      app.Press(finger);
      for (int frame = 0; frame < frames + 4; ++frame) {
        if (frame < frames) app.MoveTo(finger += Onwards(sign * 460 / frames));
        if (frame == frames) app.Release(finger);
        if (frame > frames) app.Step();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(IsCovered());
      }
    }
  }

  Driver app;
  // Relies on app being declared first, since members are initialised in that order.
  Node* item = app.Show(R"(<node name="Item" size="100 100" active="false"/>)");
  Node* view = nullptr;
  std::map<Node*, int> shown;
  std::vector<int> fills;
};

INSTANTIATE_TEST_SUITE_P(Axes, Lists, testing::Values(0, 1));

TEST_P(Lists, LongListStaysCoveredThroughFarDrags) {
  ShowList(1000);
  SwipeAndCheck(-1, 40);
  EXPECT_GT(FirstData(), 150);
  const int farthest = FirstData();
  SwipeAndCheck(1, 20);
  EXPECT_LT(FirstData(), farthest - 70);
  EXPECT_EQ(view->Require("C")->ChildCount(), 6);
}

TEST_P(Lists, LongListFillsOnlyWhatChanges) {
  DynamicScrollRect* const list = ShowList(20);
  // Each step starts from the state the last one left. At 110 item 0 is fully out and its node
  // takes 6; at 90 it is needed again. The largest useful offset is 20 * 100 - 500 = 1500, where
  // the six nodes hold 14 to 19, so pulling past either end fills nothing new.
  const std::pair<float, std::vector<int>> steps[] = {{-300, {}},
                                                      {110, {6}},
                                                      {90, {0}},
                                                      {510, {5, 6, 7, 8, 9, 10}},
                                                      {1500, {14, 15, 16, 17, 18, 19}},
                                                      {1800, {}},
                                                      {-300, {0, 1, 2, 3, 4, 5}}};
  for (const auto& [offset, expected] : steps) {
    fills.clear();
    view->Require("C")->anchoredPosition = Onwards(-offset);
    app.Step();
    EXPECT_EQ(fills, expected) << offset;
  }

  fills.clear();
  // The rebuild and the renewed initialisation each fill the three items once, hence the doubled
  // sequence. Surplus nodes must be gone and the content shortened to 300.
  list->ReBuildScrollRect(3);
  list->ReInitItems();
  EXPECT_THAT(fills, ElementsAre(0, 1, 2, 0, 1, 2));
  EXPECT_EQ(app.FindAll("C/Item").size(), 3u);
  EXPECT_EQ(view->Require("C")->Size()[Axis()], 300);
}

TEST_P(Lists, ListsThatCannotBeBuiltSayWhy) {
  app.ExpectError("is missing");
  app.ExpectError("both axes");
  // An empty list is no error. The three errors are the two null items and the list that scrolls
  // on both axes; moving a carousel that was not built does nothing.
  DynamicScrollRect* const list = ShowList(0);
  list->Init(5, Fill(), nullptr);
  list->scrollRect->horizontal = list->scrollRect->vertical = true;
  list->Init(5, Fill(), item);
  auto* const carousel = view->Add<LoopDynamicScrollRect>();
  carousel->Init(5, Fill(), nullptr);
  carousel->DoMoveItems(Onwards(300));
  EXPECT_EQ(app.errors.size(), 3u);
  EXPECT_THAT(fills, IsEmpty());
}

TEST_P(Lists, CarouselStaysCoveredThroughFarDrags) {
  ShowCarousel();
  SwipeAndCheck(-1, 30);
  EXPECT_GT(FirstData(), 100);
  SwipeAndCheck(1, 60);
  // The carousel has no ends: indices run past the count of 20 and below zero, so a fill callback
  // must accept both.
  EXPECT_LT(FirstData(), -100);
  EXPECT_EQ(view->ChildCount(), 6);
}

TEST_P(Lists, CarouselGlidesToRest) {
  LoopDynamicScrollRect* const list = ShowCarousel();
  std::vector<float> moves;
  list->onMove = [&](Vec2 move) { moves.push_back(Length(move)); };
  list->velocity = Onwards(10);
  app.Step(200);
  // Each frame first cuts the speed by 5 percent and then moves: 9.5, then 9.025. The 112th move
  // is about 0.03 long, after which the list rests instead of creeping on through the remaining
  // frames.
  ASSERT_EQ(moves.size(), 112u);
  EXPECT_FLOAT_EQ(moves[0], 9.5f);
  EXPECT_FLOAT_EQ(moves[1], 9.025f);
}

TEST_P(Lists, CarouselJumpsEndOnTheirIndexUnlessDragged) {
  LoopDynamicScrollRect* const list = ShowCarousel();
  for (const auto& [index, seconds] : {std::pair{3, 0.0f}, {100, 1.0f}, {98, 0.3f}, {-40, 0.0f}}) {
    list->JumpToDataIndex(index, seconds);
    app.Wait(seconds + 0.1);
    EXPECT_EQ(FirstData(), index);
    EXPECT_TRUE(IsCovered());
  }
  // The drag cancels the jump: after six seconds, longer than the jump would take, the first index
  // is still -40.
  list->JumpToDataIndex(-35, 5);
  app.Press(MiddleOf(view));
  app.MoveTo(MiddleOf(view) + Vec2(20));
  app.Wait(6);
  EXPECT_EQ(FirstData(), -40);
}

// Five items of 120 leave up to 20 of the 500 bare, at the edge that they move away from.
TEST_P(Lists, CarouselWithAPartItemStillJumpsToItsIndex) {
  item->SetSize(Vec2(120));
  LoopDynamicScrollRect* const list = ShowCarousel();
  ASSERT_EQ(view->ChildCount(), 5);
  // Item 0's middle goes from 60 to -45 and item 1's from 180 to 75. Item 0 is recycled although
  // 15 of it would still show. The jumps below keep that offset of 75.
  list->DoMoveItems(Onwards(-105));
  EXPECT_EQ(*DataByPlace().begin(), (std::pair<const float, int>(75, 1)));
  for (const int index : {-1, 100, 97}) {
    list->JumpToDataIndex(index, 1);
    app.Wait(1.1);
    EXPECT_EQ(FirstData(), index);
    EXPECT_NEAR(DataByPlace().begin()->first, 75, 0.01);
  }
}

TEST_P(Lists, ADragOnARelayMovesAndSnapsTheList) {
  auto* const snap = ShowCarousel()->GetNode()->Add<FixPosScrollRectCtrl>();
  snap->scrollRect = view->Get<LoopDynamicScrollRect>();
  for (Node* child : view->Children()) snap->scrollItems.emplace_back(child);
  Node* const relay = app.Show(R"(<node pos="500 0" size="100 100"><FixPosScrollRectEventBloack/></node>)");
  // Without a controller the relay passes nothing on, so the same drag leaves the list at 0.
  app.Drag(MiddleOf(relay), MiddleOf(relay) - Onwards(130));
  EXPECT_EQ(FirstData(), 0);

  relay->Get<FixPosScrollRectEventBloack>()->fixPosScrollRectCtrl = snap;
  app.Drag(MiddleOf(relay), MiddleOf(relay) - Onwards(130));
  app.Wait(4);
  EXPECT_GT(FirstData(), 0);
  EXPECT_NEAR(PlaceOf(&*snap->selectItem), 250, 0.01);
}

TEST_P(Lists, SnappingBringsAnItemOntoThePoint) {
  auto* const snap = ShowCarousel()->GetNode()->Add<FixPosScrollRectCtrl>();
  snap->scrollRect = view->Get<LoopDynamicScrollRect>();
  for (Node* child : view->Children()) snap->scrollItems.emplace_back(child);
  std::vector<Node*> chosen;
  snap->OnFixFinish = [&](Node* node) { chosen.push_back(node); };

  app.Drag(MiddleOf(view), MiddleOf(view) - Onwards(230));
  app.Wait(4);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_NEAR(PlaceOf(chosen[0]), 250, 0.01);
  // The drag alone would bring roughly item 4 to the middle, so an index above 5 proves that the
  // list glided before it snapped.
  EXPECT_GT(shown[chosen[0]], 5) << "the flick should carry on after the release";
  EXPECT_TRUE(IsCovered());

  // 40 is less than half an item, so the same node is still the nearest and is chosen again. The
  // callback comes only when the movement ends, between 0.12 and 0.2 seconds.
  snap->scrollRect->DoMoveItems(Onwards(40));
  snap->FixPosition();
  app.Wait(0.12);
  EXPECT_EQ(chosen.size(), 1u);
  app.Wait(0.08);
  EXPECT_THAT(chosen, ElementsAre(chosen[0], chosen[0]));
}

TEST_P(Lists, ReelRecyclesBothWays) {
  view = app.Show(R"(<node size="500 500"><LoopScrollReel/></node>)");
  auto* const reel = view->Get<LoopScrollReel>();
  reel->SetScrollDirection(Axis());
  const auto fill = [&](Node* cell, int index, int slot) {
    EXPECT_EQ(slot, cell->SiblingIndex());
    shown[cell] = index;
  };
  reel->Init(0, fill, item);
  reel->CreateItems(7);
  EXPECT_EQ(*DataByPlace().begin(), (std::pair<const float, int>(50, 7)));

  // Covers small and large moves both ways, up to three items at once. The sum is 20 * (30 + 230 -
  // 45 - 310) = -1900, or 19 items further on from 7; the tolerance of 1 allows for rounding at an
  // item's edge.
  for (const float step : {30.0f, 230.0f, -45.0f, -310.0f}) {
    for (int i = 0; i < 20; ++i) {
      reel->DoMove(Onwards(step)[Axis()]);
      ASSERT_TRUE(IsCovered()) << step;
      ASSERT_EQ(shown[reel->GetItem(0)], FirstData());
    }
  }
  EXPECT_NEAR(FirstData(), 7 + 19, 1);
  EXPECT_EQ(reel->GetItem(6), nullptr);
}

TEST(ExecuteParentScroll, MovesOnlyWhenItsDragsAreHandedBack) {
  Driver app;
  Node* const view = app.Show(R"(<node size="300 300"><ExecuteParentScroll content="C"/>
                                   <node name="C" anchor="fill-top" size="0 2000"/></node>)");
  app.Drag(MiddleOf(view), MiddleOf(view) + Vec2(0, 100));
  EXPECT_EQ(view->Require("C")->anchoredPosition.y, 0);

  auto* const scroll = view->Get<ExecuteParentScroll>();
  // Drags reach the scroll only through these handlers; pointing them at its own methods makes the
  // content follow the finger.
  scroll->beginHandler = {scroll, &ExecuteParentScroll::RealDragBegin};
  scroll->dragHandler = {scroll, &ExecuteParentScroll::RealDrag};
  scroll->endDragHander = {scroll, &ExecuteParentScroll::RealDragEnd};
  app.Drag(MiddleOf(view), MiddleOf(view) + Vec2(0, 100));
  EXPECT_GT(view->Require("C")->anchoredPosition.y, 90);
}

}  // namespace
}  // namespace tindlewick
