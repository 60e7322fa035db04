/*
 * Pins down when scheduled actions run and how messages reach their listeners, frame by frame.
 * Both fixtures build on a timeline that notes each event with its frame number, so a single list
 * comparison checks order and timing together. Scheduler tests register actions and let frames
 * pass; Bus tests queue messages, which are delivered one per frame. Much of the rest is about
 * callbacks that add, remove, destroy or throw while such a pass is running.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Time.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/definitions/AppConfigs.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what happens as "name@frame". Frames count from 1, 30 to a second.
class Timeline : public testing::Test {
 public:
  void Note(const std::string& name) { notes.push_back(name + "@" + std::to_string(Time::FrameCount())); }
  Action Noting(std::string name) {
    return [this, name] { Note(name); };
  }
  static void Fail() { throw std::runtime_error("boom"); }

  Driver app;
  std::vector<std::string> notes;
};

class Scheduler : public Timeline {
 public:
  /// Runs the action at the start of the next frame, as input does.
  void InNextFrame(Action action) { Engine::I().Post(std::move(action)); }

  SchudleManger& scheduler = SchudleManger::I();
};

// At 30 frames a second, 0.1 s is frame 3 and 0.3 s is frame 9. The five items due in frame 3 are
// registered in an order unlike the expected one, so the kinds and the newest-first rule both
// show.
TEST_F(Scheduler, AFrameRunsTimedItemsThenLoopsNewestFirstThenFrameItems) {
  scheduler.NextFrame(1, Noting("frame"));
  for (const char* name : {"old loop", "new loop"}) {
    scheduler.LoopSchudle([](float, int) { return false; }, 0.1f, Noting(name));
  }
  scheduler.Schudle(Noting("old"), 0.1f);
  scheduler.Schudle(Noting("new"), 0.1f);
  scheduler.Schudle(Noting("later"), 0.3f);
  app.Wait(1);
  EXPECT_THAT(notes, ElementsAre("new@3", "old@3", "new loop@3", "old loop@3", "frame@3", "later@9"));
}

TEST_F(Scheduler, RepeatsAsOftenAsAskedAndRunsAtOnceWithoutADelay) {
  // A count of 0 never runs, and neither does repeating without a count. Without a delay the
  // action runs inside the call, once despite the count of 3, and its completion is not called.
  // Without repeating, count and completion are ignored as well.
  scheduler.Schudle(Noting("never"), 0, true, 0);
  scheduler.Schudle(Noting("never"), 1, true);
  scheduler.Schudle(Noting("now"), 0, true, 3, Noting("never"));
  scheduler.Schudle(Noting("once"), 0.5f, false, 3, Noting("never"));
  scheduler.Schudle(Noting("tick"), 1, true, 3, Noting("done"));
  // An action that runs at once is not guarded: its exception reaches the caller.
  EXPECT_THROW(scheduler.Schudle(Fail, 0), std::runtime_error);
  app.Wait(5);
  EXPECT_THAT(notes, ElementsAre("now@0", "once@15", "tick@30", "tick@60", "tick@90", "done@90"));
}

TEST_F(Scheduler, ACallbackMayAddRemoveAndThrow) {
  app.ExpectError("boom");
  const Action victim = Noting("never");
  scheduler.Schudle(Noting("oldest"), 0.1f);
  scheduler.Schudle(victim, 0.1f);
  scheduler.Schudle(Fail, 0.1f);
  // As the newest item this runs first in frame 3, before the victim's turn. The hundred additions
  // make the item list grow in the middle of the pass, and "added" must wait for the next frame
  // although its delay is already over.
  scheduler.Schudle(
      [&] {
        scheduler.UnSchudle(victim);
        for (int i = 0; i < 100; ++i) scheduler.Schudle(victim, 9);
        scheduler.Schudle(Noting("added"), 0.001f);
        scheduler.NextFrame(Noting("next"));
      },
      0.1f);
  // A condition that throws ends its loop, and the completion still runs.
  scheduler.PerFrame([](float, int) { return Fail(), true; }, Noting("loop ended"));
  app.Wait(1);
  EXPECT_THAT(notes, ElementsAre("loop ended@1", "oldest@3", "added@4", "next@4"));
  EXPECT_EQ(app.errors.size(), 2u);
  EXPECT_THAT(app.otherLogLines, IsEmpty()) << "what a guard catches is an error";
}

TEST_F(Scheduler, ASwallowedExceptionFailsATestThatDoesNotExpectIt) {
  scheduler.NextFrame(Fail);
  EXPECT_THROW(app.Step(2), std::runtime_error);
}

TEST_F(Scheduler, ItemsEndWithTheirTargetOrBinding) {
  Node* const dying = Node::Create("Dying");
  Node* const cleared = Node::Create("Cleared");
  const Action boundLater = Noting("never");
  scheduler.Schudle(Noting("never"), 1);
  scheduler.Schudle(Noting("bound"), 1, app.Find("UIRoot"));
  scheduler.MustExecuteSchudle(Noting("must"), 0.5f);
  // Without an argument this drops the plain item above but spares the one bound to a living node
  // and the one that must execute.
  scheduler.ClearWithRefenceObj();

  scheduler.Schudle(Noting("never"), 1, dying);
  scheduler.Schudle(Noting("never"), 1, cleared);
  scheduler.Schudle(boundLater, 1);
  scheduler.SetRefenceObj(boundLater, dying);
  scheduler.Schudle({dying, Noting("never")}, 1, true, 1, Noting("never"));
  scheduler.PerFrame({dying, [](float, int) { return true; }}, Noting("never"));
  // Key 7 is held by an item of the dying node. Once the node is destroyed the key is free again,
  // so "heir" is accepted.
  scheduler.NextFrameCallOnce(7, {dying, Noting("never")});
  scheduler.ClearWithRefenceObj(cleared);
  dying->DestroyNow();
  scheduler.NextFrameCallOnce(7, Noting("heir"));
  app.Wait(2);
  EXPECT_THAT(notes, ElementsAre("heir@2", "must@15", "bound@30"));
}

TEST_F(Scheduler, ALoopCountsItsTimePausesAndEnds) {
  const LoopCondition loop = [this](float passed, int calls) {
    Note(std::to_string(calls) + " after " + std::to_string(std::lround(passed)));
    return true;
  };
  scheduler.LoopSchudle(loop, 2, 6, Noting("done"));
  // The condition is already registered, so this second loop with another interval is ignored.
  scheduler.LoopSchudle(loop, 1);
  app.Wait(3);
  // Stopped after 3 s, at frame 90, and resumed at frame 390. The second call is due at 4 s of
  // counted time, 30 frames later, at 420. At 6 s the completion runs in place of a third call.
  scheduler.StopLoopSchudle(loop);
  app.Wait(10);
  scheduler.StartLoopchudle(loop);
  app.Wait(10);
  EXPECT_THAT(notes, ElementsAre("1 after 2@60", "2 after 4@420", "done@480"));

  notes.clear();
  scheduler.PerFrame(loop, Noting("never"));
  scheduler.RemoveLoopSchudle(loop);
  // Added again before a frame has passed since the removal, the same condition does not run
  // either.
  scheduler.PerFrame(loop);
  app.Step(3);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Scheduler, FrameItemsCountFramesEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  scheduler.Schudle(Noting("never"), 0.01f);
  InNextFrame([this] {
    // With a count of n, an item added before the frame items of frame f runs in frame f + n + 1:
    // here 1 + 2 + 1 = 4, and for the 15 below 6 + 15 + 1 = 22.
    scheduler.NextFrame(2, Noting("count 2"));
    scheduler.NextFrameCallOnce(1, [this] {
      Note("once");
      // The key is still taken while its own action runs, so this is refused. The item without a
      // key is accepted but counts from the following frame, hence 4 and not 3.
      scheduler.NextFrameCallOnce(1, Noting("never"));
      scheduler.NextFrame(Noting("from within"));
    });
    scheduler.NextFrameCallOnce(1, Noting("never"));
  });
  app.Step(5);
  InNextFrame([this] { scheduler.NextFrameCallOnce(1, 15, Noting("key is free")); });
  app.Step(30);
  EXPECT_THAT(notes, ElementsAre("once@2", "count 2@4", "from within@4", "key is free@22"));
}

// Has the same number as the integer message 4, to show that messages are told apart by type as
// well as by value.
enum class Signal { Ping = 4 };

class Listener : public Trackable {
 public:
  Listener(Timeline& timeline, std::string name) : timeline_(timeline), name_(std::move(name)) {}

  static HandlerTable<Listener> Handlers() { return {{&Listener::OnNumber, 4, 5}, {&Listener::OnPing, Signal::Ping}}; }

  /// Runs once, in its next handler.
  Action then;

 private:
  void OnNumber(int id, int payload) {
    timeline_.Note(name_ + std::to_string(id) + ":" + std::to_string(payload));
    // The action is taken out before it is called, so it runs only once. Mostly it is empty, and
    // calling an empty Action does nothing.
    std::exchange(then, {})();
  }
  void OnPing() { timeline_.Note(name_ + " ping"); }

  Timeline& timeline_;
  std::string name_;
};

class Bus : public Timeline {
 public:
  Listener a{*this, "a"};
  Listener b{*this, "b"};
  Listener c{*this, "c"};
};

// The first message finds no listener and is lost. Message 99 has none either but still uses up
// frame 3. The empty optional is not queued at all, or the message that b sends in frame 2 would
// arrive in frame 6 instead of 5.
TEST_F(Bus, DeliversOneMessageAFrameToTheNewestHandlerFirst) {
  MessageManger::SendMessage(4, 0);
  app.Step();
  MessageManger::I().AddEvent(&a);
  MessageManger::I().AddEvent(&b);
  MessageManger::SendMessage(5, 1);
  MessageManger::SendMessage(99);
  MessageManger::SendMessage(Signal::Ping);
  MessageManger::SendMessage(std::optional<int>());
  b.then = [] { MessageManger::SendMessage(4, 2); };
  app.Step(9);
  EXPECT_THAT(notes, ElementsAre("b5:1@2", "a5:1@2", "b ping@4", "a ping@4", "b4:2@5", "a4:2@5"));
}

TEST_F(Bus, AHandlerMayAddAndRemoveHandlers) {
  MessageManger& bus = MessageManger::I();
  Listener late(*this, "late");
  // Listener a is added twice and removed once during the first delivery, so one registration
  // remains. Removed b no longer gets that message, and late gets only the next.
  for (Listener* listener : {&a, &a, &b, &c}) bus.AddEvent(listener);
  c.then = [&] {
    for (Listener* listener : {&c, &b, &a}) bus.RemoveEvent(listener);
    bus.AddEvent(&late);
  };
  MessageManger::SendMessage(4, 1);
  MessageManger::SendMessage(4, 2);
  app.Step(2);
  EXPECT_THAT(notes, ElementsAre("c4:1@1", "a4:1@1", "late4:2@2", "a4:2@2"));
}

TEST_F(Bus, AHandlerThatThrowsOrHasDiedStopsNoOther) {
  app.ExpectError("boom");
  AppConfigs::logLevel = MyLogLevel::Warning;
  auto mortal = std::make_unique<Listener>(*this, "mortal");
  for (Listener* listener : {&a, mortal.get(), &b}) MessageManger::I().AddEvent(listener);
  b.then = [&] {
    mortal.reset();
    Fail();
  };
  MessageManger::SendMessage(4, 7);
  app.Step();
  EXPECT_THAT(notes, ElementsAre("b4:7@1", "a4:7@1"));
  EXPECT_THAT(app.errors,
              ElementsAre("SafaExecuteMessage  id:int_4 key:4 message:7 \n\r err --> std::runtime_error: boom"));
  EXPECT_EQ(MessageManger::I().GetMessageHanders(4).size(), 2u);
}

TEST_F(Bus, ThreadedSendsAllArriveInEachSendersOrder) {
  constexpr int kSenders = 4;
  constexpr int kEach = 200;
  MessageManger::I().AddEvent(&a);
  // A sender must not have to wait for a running handler.
  a.then = [] { std::thread([] { MessageManger::SendMessage(Signal::Ping); }).join(); };
  {
    std::vector<std::jthread> senders;
    senders.reserve(kSenders);
    for (int sender = 0; sender < kSenders; ++sender) {
      senders.emplace_back([sender] {
        // The payload encodes its sender: 405 is message 5 of sender 2, as 405 / 200 = 2 with 5
        // left over.
        for (int i = 0; i < kEach; ++i) MessageManger::SendMessage(4, sender * kEach + i);
      });
    }
    app.Step(kEach);
  }
  // The senders have been joined by now, so one frame for each message, plus one for the ping, is
  // enough to empty the queue.
  app.Step(kSenders * kEach + 1);

  ASSERT_EQ(std::erase_if(notes, [](const std::string& note) { return note.starts_with("a ping"); }), 1u);
  std::array<int, kSenders> next{};
  for (const std::string& note : notes) {
    // Reads the number after the colon; std::stoi stops at the "@" before the frame.
    const int payload = std::stoi(note.substr(note.find(':') + 1));
    ASSERT_EQ(payload % kEach, next[payload / kEach]++);
  }
  EXPECT_THAT(next, testing::Each(kEach));
}

}  // namespace
}  // namespace tindlewick
