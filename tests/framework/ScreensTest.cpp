/*
 * Checks how screens are opened, stacked, hidden and closed, how panel callbacks run, and how data
 * attached to nodes is kept. The fixture and the free-standing tests alike create a Driver before
 * they touch a manager or a node. Screen callbacks append to a shared list of notes while the
 * root's active children are listed, so an expectation sets what ran, and on which frame, against
 * what is left on show. Time moves through the Driver, so a note taken before any step ends in
 * "@0".
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "framework/extensions/AttachData.h"
#include "framework/extensions/ProjectExtent.h"
#include "framework/screens/UIManager.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

using namespace AttachDataExtention;
using namespace EngineExtention;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const GameAsset kMap{"Test/Screens/Map", "Map", GameMajorUIType::LevelMapUI};
const GameAsset kTable{"Test/Screens/Table", "Table", GameMajorUIType::GameMianUI};
const GameAsset kPopup{"Test/Screens/Popup", "Popup"};

class Screens : public testing::Test {
 public:
  // The frame is read when the callback runs, not when it is made. The callback keeps a pointer to
  // the fixture, so it must not outlive it.
  PanelCallback Noting(std::string name) {
    return [this, name](Node*) { notes.push_back(name + "@" + std::to_string(Time::FrameCount())); };
  }
  // Names come in child order, with the screen opened last at the end. A screen that was merely
  // hidden is still a child of the root and is skipped here.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const Node* screen : UIManager::UIRoot()->Children()) {
      if (screen->IsActive()) names.push_back(screen->name);
    }
    return names;
  }

  // Members are initialised in the order they are declared, so the Driver is up before
  // UIManager::I() is first called.
  Driver app;
  UIManager& ui = UIManager::I();
  std::vector<std::string> notes;
};

TEST_F(Screens, StackUpAndTellTheMajorScreen) {
  ui.OpenUI(kMap, Noting("map"));
  ui.OpenUI(kPopup);
  EXPECT_EQ(ui.GetNowUI(), kPopup);
  EXPECT_EQ(ui.NowMajorUIType(), 2);
  ui.OpenUI(kTable);
  EXPECT_EQ(ui.NowMajorUIType(), 3);
  // Asset paths and names match without regard to case: this brings the existing Map to the end
  // instead of loading a second one, and its callback still runs.
  ui.OpenUI({"test/screens/MAP", "map"}, Noting("again"));
  EXPECT_THAT(Shown(), ElementsAre("Popup", "Table", "Map"));
  EXPECT_THAT(notes, ElementsAre("map@0", "again@0"));
  EXPECT_EQ(ui.NowMajorUIType(), 2);

  ui.OpenTempUI(kMap);
  // The popup is spared by the list and the map by having been opened as temporary. That map does
  // not count as a major screen, hence -1 although it is on show.
  ui.CloseAll({kPopup});
  EXPECT_THAT(Shown(), ElementsAre("Popup", "Map"));
  EXPECT_EQ(ui.GetNowUI(), kPopup);
  EXPECT_EQ(ui.NowMajorUIType(), -1);
}

TEST_F(Screens, AHiddenScreenIsKeptAndADestroyedOneLoadedAgain) {
  const Handle<Node> first = ui.OpenUISync(kPopup);
  AddCloseCallback(first, Noting("closed"));
  // With false the screen is hidden, not destroyed, so its handle stays valid, the next opening
  // returns the same node, and its close callback is still attached.
  ui.Close(kPopup, false);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(ui.GetNowUI(), std::nullopt);
  EXPECT_EQ(ui.OpenUISync(kPopup), first);
  EXPECT_TRUE(GetUIIsOpen(first));

  ui.Close(kPopup);
  EXPECT_FALSE(first);
  ui.OpenUI<Button>(kPopup, [](Node* screen) { EXPECT_TRUE(screen->Get<Button>() && GetUIIsOpen(screen)); });
  ui.Close(kPopup);
  // One note is from the hiding and one from the destruction. The screen loaded afterwards is a
  // new node without the callback, so its closing adds none.
  EXPECT_THAT(notes, ElementsAre("closed@0", "closed@0"));
}

TEST_F(Screens, ADelayedCloseWarnsAtOnceAndClosesOnTime) {
  Node* const popup = ui.OpenUISync(kPopup);
  AddWillCloseCallback(popup, Noting("will"));
  AddCloseCallback(popup, Noting("closed"));
  ui.DelayColse(kPopup, 0.3f);
  // A second delayed close neither shortens the first nor warns again. At 30 frames a second 0.3 s
  // is 9 frames, so the popup is still current after 8 steps and goes on the ninth.
  ui.DelayColse(kPopup, 0);
  EXPECT_FALSE(GetUIIsOpen(popup));
  app.Step(8);
  EXPECT_EQ(ui.GetNowUI(), kPopup);
  // Opening the popup again while its close is pending does not call the close off.
  ui.OpenUI(kPopup);
  app.Step();
  EXPECT_THAT(notes, ElementsAre("will@0", "closed@9"));
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Screens, CloseCallbacksMayOpenCloseAndThrow) {
  app.ExpectError("boom");
  Node* const popup = ui.OpenUISync(kPopup);
  // Closing the panel from its own close callback does not start the list over, a callback added
  // meanwhile is not run, and reopening the panel does not save it. The map opened here does stay.
  AddCloseCallback(popup, [this](Node* panel) {
    AddCloseCallback(panel, Noting("added"));
    ui.Close(kPopup);
    ui.OpenUI(kMap);
    ui.OpenUI(kPopup);
  });
  AddCloseCallback(popup, Noting("second"));
  // The exception is reported as one error and ends the run, so the callback behind it is skipped,
  // yet the popup still closes.
  AddCloseCallback(popup, [](Node*) { throw std::runtime_error("boom"); });
  AddCloseCallback(popup, Noting("never"));
  popup->Require<Button>("Close")->onClick.Add([this] { ui.Close(kPopup); });

  ui.SetLockUI(true);
  app.TapAt(MiddleOf(app.Find("Close")));
  EXPECT_THAT(notes, IsEmpty());
  ui.SetLockUI(false);
  app.Tap("Close");
  EXPECT_THAT(notes, ElementsAre("second@2"));
  EXPECT_THAT(Shown(), ElementsAre("Map"));
  EXPECT_EQ(ui.GetNowUI(), kMap);
  EXPECT_EQ(app.errors.size(), 1u);
}

TEST_F(Screens, WhatCannotBeLoadedOrWentWithItsSceneIsForgotten) {
  app.ExpectError("this is no <template>");
  ui.OpenUI(kMap);
  // An asset that does not exist is passed over without an error, while a file that exists but
  // holds no template reports one. Neither runs its callback or takes the map's place as current.
  ui.OpenUI({"Test/Screens/", "Missing"}, Noting("never"));
  EXPECT_THAT(app.errors, IsEmpty());
  ui.OpenUI({"Scenes/", "bare"}, Noting("never"));
  EXPECT_THAT(app.errors, ElementsAre(HasSubstr("bare.xml")));
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(ui.GetNowUI(), kMap);

  // The map is destroyed with its scene, not through Close, and the manager must notice that by
  // itself or it would go on naming a dead screen.
  Engine::I().LoadSceneNow("bare");
  EXPECT_EQ(ui.GetNowUI(), std::nullopt);
  EXPECT_EQ(ui.NowMajorUIType(), -1);
  ui.OpenUI(kMap);
  EXPECT_THAT(Shown(), ElementsAre("Map"));
}

TEST_F(Screens, PanelCallbacksAreRemovedOneByOneOrAll) {
  app.ExpectError("changed its own list");
  Node* const panel = Node::Create("Panel");
  Node* const dying = Node::Create("Dying");
  const PanelCallback twice = Noting("twice");
  const PanelCallback dead(dying, Noting("never"));
  // The list takes duplicates, and a copy still matches its original. Removing "twice" once
  // therefore leaves one of the two, which gives the single note; removing nullptr then clears the
  // list.
  for (const PanelCallback& callback : {twice, dead, twice}) AddCloseCallback(panel, callback);
  dying->DestroyNow();
  RemoveCloseCallback(panel, dead);
  RemoveCloseCallback(panel, twice);
  ExecuteCloseCallback(panel);
  RemoveCloseCallback(panel, nullptr);
  ExecuteCloseCallback(panel);

  // Adding to the list that is being run stops the run with an error, so the callback behind it is
  // not reached.
  AddWillCloseCallback(panel, [](Node* self) { AddWillCloseCallback(self, nullptr); });
  AddWillCloseCallback(panel, Noting("never"));
  ExecuteWillCloseCallback(panel);
  EXPECT_THAT(notes, ElementsAre("twice@0"));
  EXPECT_EQ(app.errors.size(), 1u);
}

TEST_F(Screens, APanelSlidesOutOnce) {
  Node* const panel = Node::Create("Panel");
  int arrivals = 0;
  RecoderShowHiddenPos(panel, {100, 0}, {-100, 0}, true);
  // The second request, made while the panel is already on its way, is dropped along with its
  // callback, hence one arrival.
  for (int i = 0; i < 2; ++i) SwapHiddenAndShowByPos(panel, panel, false, 1, [&] { ++arrivals; });
  app.Wait(0.7);
  EXPECT_TRUE(IsAnimation(panel));
  EXPECT_LT(panel->WorldPosition().x, -100) << "it overshoots";
  app.Wait(0.4);
  EXPECT_EQ(panel->WorldPosition().x, -100);
  EXPECT_FALSE(IsAnimation(panel) || panel->IsActive());
  EXPECT_EQ(arrivals, 1);
}

TEST(Extensions, ChildrenAreVisitedFromTheLast) {
  Driver app;
  Node* const list = app.Show(R"(<node name="List"><node name="{i}" repeat="4"/></node>)");
  const auto notLast = [](const Node* child) { return child->name != "3"; };
  EXPECT_EQ(GetChild(list, notLast), list->Child(2));
  EXPECT_THAT(GetChilds(list, notLast, [](const Node* child) { return child->name != "1"; }),
              ElementsAre(list->Child(2), list->Child(0)));
  // The indices name the children to keep: of 0 to 3, children 1 and 3 are destroyed. The visit
  // below goes from the last index down, so detaching a child does not shift those still to come.
  DestroyChilds(list, {0, 2});
  app.Step();
  std::string visited;
  OprationChilds(list, [&](int index, Node* child) {
    visited += std::to_string(index) + "=" + child->name + " ";
    child->SetParent(nullptr);
  });
  EXPECT_EQ(visited, "1=2 0=0 ");
}

TEST(Extensions, Geometry) {
  Driver app;
  const Node* const square = app.Show(R"(<node name="Square" size="100 100"/>)");
  Node* const diamond = app.Show(R"(<node name="Diamond" size="100 100" rotation="45" pos="115 0"/>)");
  EXPECT_TRUE(IsIntersect(square, diamond));
  // The diamond's bounding box starts near 24 on both axes and overlaps the square, which ends at
  // 50. Along the diagonal the square ends at 70.7 and the diamond begins at 84.3, so the shapes
  // themselves do not touch.
  diamond->anchoredPosition = {95, 95};
  EXPECT_TRUE(RectIsIntersect(square, diamond));
  EXPECT_FALSE(IsIntersect(square, diamond));

  EXPECT_NEAR(AccelerateMoveLerp({0, 0}, {100, 0}, 2, 1).x, 41.666, 0.001);
  EXPECT_EQ(AccelerateMoveLerp({0, 0}, {100, 0}, 2, 2).x, 100);
  EXPECT_EQ(ArrayToVector3(std::array{1.0f, 2.0f}), Vec3(1, 2, 0));
}

TEST(AttachedData, IsTypedAndLivesWithItsHost) {
  Driver app;
  app.ExpectError("k: ");
  Node* const row = Node::Create("Row");
  std::vector<Node*> hosts;
  for (int i = 0; i < 60; ++i) AddData(row, hosts.emplace_back(Node::Create("Host")), "k", i);
  for (int i = 0; i < 60; ++i) ASSERT_EQ(GetData<int>(row, hosts[i], "k"), i);
  EXPECT_FALSE(HasData(row, "k"));

  UpdateData<int>(row, hosts[3], "k", [](int value) { return value + 10; });
  // The value is an int, so asking for a bool reports an error and changes nothing; the read below
  // reports the second. The value stays 13, also when a component stands in for its host node.
  UpdateData<bool>(row, hosts[3], "k", [](bool) { return true; });
  EXPECT_FALSE(GetData<bool>(row, hosts[3], "k"));
  EXPECT_EQ(app.errors.size(), 2u);
  EXPECT_EQ(GetData<int>(row, hosts[3]->Add<Button>(), "k"), 13);

  // A stored null counts as data: it is returned in place of the fallback.
  AddData(row, "none", nullptr);
  EXPECT_TRUE(HasData(row, "none"));
  EXPECT_EQ(GetData<Node*>(row, "none", row), nullptr);

  int made = 0;
  const auto create = [](Node* node) { return std::make_shared<std::string>(node->name); };
  EXPECT_EQ(ProjectExtent::GetItemCtrl<std::string>(row, hosts[0]), nullptr);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(*ProjectExtent::GetItemCtrl<std::string>(row, hosts[0], create, [&](std::string*) { ++made; }), "Row");
  }
  EXPECT_EQ(made, 1);

  const std::weak_ptr controller = GetData<std::shared_ptr<std::string>>(row, hosts[0], "ic");
  // The entries are gone for a lookup at once, while the controller they owned is checked for
  // release after a step.
  hosts[0]->DestroyNow();
  EXPECT_FALSE(HasData(row, hosts[0], "k"));
  app.Step();
  EXPECT_TRUE(controller.expired());
}

TEST(AttachedData, TypedScopesAreApart) {
  Driver app;
  const Node* const node = Node::Create("Node");
  const Node* const scope = Node::Create("Scope");
  DTTAttach<int>::Attach(node, 1);
  DTTAttach<int>::Attach(node, 2, scope);
  // Without a scope this clears the unscoped entries alone; the value under scope stays until it
  // is separated, after which the default 0 is read.
  DTTAttach<int>::Destroy();
  EXPECT_FALSE(DTTAttach<int>::HasKey(node));
  EXPECT_EQ(DTTAttach<int>::GetData(node, scope), 2);
  DTTAttach<int>::Separate(node, scope);
  EXPECT_EQ(DTTAttach<int>::GetData(node, scope), 0);
}

}  // namespace
}  // namespace tindlewick
