/*
 * Steps small scenes frame by frame through Driver and compares what happened with what is
 * expected. Probes write their hooks into one shared trace, and taking it empties it, so a
 * comparison covers only what came since the last take. Actions put under a hook's name let a test
 * destroy, add or throw in the middle of the engine's own walk. Other tests look at bounds, frame
 * numbers or flags instead.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tween.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "support/Driver.h"
#include "support/LoopbackHttpServer.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;

/// Writes its hooks into `trace`, and runs what a test has put under a hook's name.
class Probe : public Component {
 public:
  static inline std::vector<std::string> trace;
  static std::vector<std::string> Take() { return std::exchange(trace, {}); }

  std::map<std::string, Action> on;

 private:
  // The entry is written before the action runs, so what the action sets off follows it in the
  // trace. A hook without an action gets a default-made one from the map, so an empty Action has
  // to be callable.
  void Note(const std::string& hook) {
    trace.push_back(GetNode()->name + " " + hook);
    on[hook]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }
};

Probe* NewProbe(const char* name, Node* parent = nullptr) { return Node::Create(name, parent)->Add<Probe>(); }

TEST(Scene, RunsHooksInTheirOrderChildrenFirst) {
  Driver app;
  Node* const parent = Node::Create("parent");
  // Inactive before the probes are added, so create and enable wait for the activation; on an
  // active node they run at once.
  parent->SetActive(false);
  parent->Add<Probe>();
  NewProbe("child", parent);
  app.Step();
  EXPECT_THAT(Probe::Take(), ElementsAre());

  parent->SetActive(true);
  app.Step();
  EXPECT_THAT(Probe::Take(),
              ElementsAre("child create", "child enable", "parent create", "parent enable", "child start",
                          "parent start", "child update", "parent update", "child late", "parent late"));

  const Handle<Node> child = parent->Child(0);
  // Destroy only marks the child: it still gets its blur, update and late hooks, until the end of
  // the frame that SetFocus runs.
  child->Destroy();
  EXPECT_TRUE(child);
  app.SetFocus(false);
  EXPECT_FALSE(child);
  EXPECT_THAT(Probe::Take(), ElementsAre("parent blur", "child blur", "child update", "parent update", "child late",
                                         "parent late", "child disable", "child destroy"));

  Engine::I().onSave.Add([] { Probe::trace.push_back("save"); });
  app.Quit();
  // The save listener runs twice: after the quit hook, while the nodes still live, and again once
  // they are destroyed.
  EXPECT_THAT(Probe::Take(), ElementsAre("parent quit", "save", "parent disable", "parent destroy", "save"));
}

TEST(Scene, ComponentsMayComeAndGoAndThrowWhileHooksRun) {
  Driver app;
  Probe* const first = NewProbe("first");
  Probe* const second = NewProbe("second");
  Probe* const third = NewProbe("third");
  app.Step();
  // The probe destroys itself last, as the lines before still reach its node. The hundred
  // additions would break a walk holding iterators into a list that moves when it grows.
  first->on["update"] = [=] {
    second->GetNode()->DestroyNow();
    for (int i = 0; i < 100; ++i) first->GetNode()->Add<Component>();
    NewProbe("new");
    first->DestroyNow();
  };
  second->on["destroy"] = [=] { second->GetNode()->DestroyNow(); };
  third->on["update"] = [] { throw std::runtime_error("on purpose"); };
  app.ExpectError("on purpose");
  Probe::Take();

  app.Step();
  // The second probe is gone before its turn and gets no update. The new one is created at once
  // and has its start and late hooks in this frame, but no update. The third keeps its late hook
  // although its update threw.
  EXPECT_THAT(Probe::Take(),
              ElementsAre("first update", "second disable", "second destroy", "new create", "new enable",
                          "first disable", "first destroy", "third update", "new start", "third late", "new late"));
  EXPECT_EQ(app.errors.size(), 1u);
}

TEST(Scene, AHandlerMayDestroyItsOwnScreen) {
  Driver app;
  const Handle<Node> screen = app.Show(R"(<node name="Screen"><node name="Close" style="RedButton"/></node>)");
  Button* const close = screen->Require<Button>("Close");
  int laterListeners = 0;
  // The button goes with its screen while its click is still being raised, so the next listener
  // must be skipped, and the raw pointer must not be used after the tap.
  close->onClick.Add(close, [&] { screen->DestroyNow(); });
  close->onClick.Add(close, [&] { ++laterListeners; });
  app.Tap("Close");
  EXPECT_FALSE(screen);
  EXPECT_EQ(laterListeners, 0);
}

TEST(Scene, ChangesAtTheEndOfTheFrameAndSparesWhatIsKept) {
  Driver app;
  Probe* const passing = NewProbe("passing");
  const Handle<Probe> kept = NewProbe("kept");
  kept->GetNode()->KeepAcrossScenes();
  app.Step();
  const Handle<Node> oldCanvas = app.Find("Canvas");

  app.ExpectError("Scenes/broken.xml:2");
  Engine::I().LoadScene("broken");
  app.Step();
  EXPECT_TRUE(oldCanvas);

  passing->on["update"] = [] { Engine::I().LoadScene("bare"); };
  Probe::Take();
  app.Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("passing update", "kept update", "passing late", "kept late",
                                         "passing disable", "passing destroy"));
  EXPECT_FALSE(oldCanvas);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(app.Sees("Canvas/UIRoot"));
}

TEST(Scene, PlacesRectanglesByAnchorsAndKeepsThemAcrossParents) {
  Driver app({.screenSize = {2668, 2000}});
  Node* const bar = app.Show(R"(<node anchor="fill-top" margin="10 0 30 0" size="0 100">
                                  <node name="Corner" anchor="bottom-right" pos="-5 5" size="40 20"/>
                                  <node name="Turned" rotation="90" scale="2"/>
                                </node>)");
  Node* const corner = bar->Find("Corner");
  // Two pixels make a unit and y grows upwards: 2 * 10 = 20, 2668 - 2 * 30 = 2608 and 2000 - 2 *
  // 100 = 1800. The corner hangs by its own bottom right, at 2608 - 10 = 2598 and 1800 + 10 =
  // 1810.
  EXPECT_EQ(bar->WorldBounds(), (Rect{{20, 1800}, {2608, 2000}}));
  const Rect onScreen{{2518, 1810}, {2598, 1850}};
  EXPECT_EQ(corner->WorldBounds(), onScreen);

  corner->SetParent(bar->Find("Turned"), true);
  EXPECT_LT(Length(corner->WorldBounds().min - onScreen.min) + Length(corner->WorldBounds().max - onScreen.max), 0.01f);
  // The corner now lies under Turned and so under the bar; this move would close a circle.
  EXPECT_THROW(bar->SetParent(corner), std::logic_error);
}

Routine Inner(std::vector<std::int64_t>* frames) {
  co_await NextFrame();
  frames->push_back(Time::FrameCount());
  throw std::runtime_error("from within");
}

Routine Outer(std::vector<std::int64_t>* frames) {
  frames->push_back(Time::FrameCount());
  co_await Seconds(0.5f);
  frames->push_back(Time::FrameCount());
  co_await EndOfFrame();
  frames->push_back(Time::FrameCount());
  co_await Inner(frames);
  frames->push_back(-1);
}

TEST(Routine, WaitsInScaledTimeAndPassesFailuresOutwards) {
  Driver app;
  std::vector<std::int64_t> frames;
  Time::SetScale(0.5f);
  NewProbe("host")->StartRoutine(Outer(&frames));
  app.ExpectError("from within");
  app.Step(40);
  // The first part runs at once, in frame 0. Half a second at scale 0.5 is one unscaled second, or
  // 30 frames; the end of that frame is still frame 30, and NextFrame in Inner gives 31. The -1
  // never comes, as the exception ends Outer too.
  EXPECT_THAT(frames, ElementsAre(0, 30, 30, 31));
  EXPECT_EQ(app.errors.size(), 1u);
}

// The address is taken by value: a reference to the caller's temporary would dangle after the
// first wait.
Routine Fetch(std::string url, bool* finished) {
  const auto transfer = Engine::I().Http().Send(HttpRequest::Get(url));
  while (!transfer->IsDone()) co_await NextFrame();
  *finished = true;
}

Routine DestroyOwnHost(Node* host, bool* finished) {
  co_await NextFrame();
  host->DestroyNow();
  co_await NextFrame();
  *finished = true;
}

TEST(Routine, EndsSilentlyWithItsHostAsDoTweensAndRequests) {
  LoopbackHttpServer server;
  server.On("/slow", LoopbackHttpServer::Reply{.stall = true});
  Driver app;
  bool finished = false;
  Probe* const host = NewProbe("host");
  host->StartRoutine(Fetch(server.Url("/slow"), &finished));
  app.WaitInRealTime([&] { return !server.Requests().empty(); });
  Tweens::Scale(host->GetNode(), 2, 0.5f).OnComplete([&] { finished = true; });
  Tweens::StartSequence(host).Pause(0.5f).Call([&] { finished = true; });
  host->StartRoutine(DestroyOwnHost(host->GetNode(), &finished));

  Probe* const hidden = NewProbe("hidden");
  hidden->StartRoutine(DestroyOwnHost(hidden->GetNode(), &finished));
  // Hiding the host ends its routine for good: had it gone on after the reactivation, it would
  // have destroyed the node that is looked for below.
  hidden->GetNode()->SetActive(false);
  hidden->GetNode()->SetActive(true);

  // The answer may come only once the host is gone, or a busy machine lets the routine see it first.
  app.Step();
  server.Release();
  app.Wait(1);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(app.Sees("hidden"));
  EXPECT_TRUE(Engine::I().Http().IsIdle());
  EXPECT_EQ(Tweens::Count() + World::I().Routines().Count(), 0u);
}

TEST(Engine, SleepsOutTheRestOfEachFrame) {
  Driver app;
  NewProbe("counter")->on["update"] = [&] {
    app.clock.Advance(std::chrono::milliseconds(5));
    // Thirty frame gaps of 1/30 s make the one second expected. Without the sleep they would take
    // 30 * 5 ms = 0.15 s, and with a full frame slept on top of the work 1.15 s.
    if (Time::FrameCount() == 31) Engine::I().Quit();
  };
  Engine::I().Run();
  EXPECT_NEAR(Time::Now(), 1, 1e-6);
}

}  // namespace
}  // namespace tindlewick
