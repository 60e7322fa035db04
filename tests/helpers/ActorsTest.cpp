/*
 * Checks the life of components on their actors and the timing of action queues, with the string
 * calls as a shared log. Probe components and Note actions append words to it, and TakeCalls reads
 * and empties it, so an expectation covers what happened since the previous one. Components are
 * added through an actor and run by its manager's ExeUpdate; queues advance when the executer's
 * Update is called.
 */
#include <gtest/gtest.h>

#include "helpers/actors/ActionQuenceExecuter.h"
#include "helpers/actors/ActorBase.h"
#include "helpers/actors/CompentManager.h"
#include "helpers/actors/ComponentBase.h"
#include "support/VirtualClock.h"

namespace tindlewick {
namespace {

std::string calls;
std::string TakeCalls() { return std::exchange(calls, {}); }
Action Note(const char* text) {
  return [text] { calls += text; };
}
void NoteError(const std::exception& error) { calls += error.what(); }

struct Hero : ActorBase {
  explicit Hero(ICompentManager* holder) : manager(holder) {}
  ICompentManager* CompentManager() override { return manager; }
  ICompentManager* manager;
};

struct Legs : ComponentBase, IStart, IUpdate {
  void Awake() override { calls += Actor() ? "awake " : "orphan "; }
  void Start() override { calls += Actor() ? "start " : "late-start "; }
  void Update() override { calls += "update "; }
  void OnDestroy() override { calls += "destroy "; }
};

struct Fuse : ComponentBase, IUpdate {
  void Update() override { throw std::runtime_error("bang "); }
};

struct Quitter : ComponentBase, IUpdate {
  void Update() override {
    // The actor is lost at once, yet the object has to live until this Update returns.
    Actor()->RemoveComponent<Quitter>();
    calls += Actor() ? "stayed " : "quit ";
  }
};

TEST(Actors, ComponentsWakeStartAndUpdateDespiteFailures) {
  CompentManager manager;
  Hero hero(&manager);
  const Fuse* fuse = hero.AddComponent<Fuse>();
  const Handle<Legs> legs = hero.AddComponent<Legs>();
  EXPECT_EQ(hero.AddComponent<Legs>(), legs.Get());
  EXPECT_EQ(hero.GetComponent<IUpdate>(), fuse);
  hero.AddComponent<Quitter>();
  manager.ExeUpdate(NoteError);
  manager.ExeUpdate({});
  // Fuse's error goes to NoteError in the first pass and does not stop the others; the second pass
  // has no handler and drops it. Start runs once, before the first update.
  EXPECT_EQ(TakeCalls(), "awake start bang update quit update ");

  hero.RemoveAllCompoent();
  manager.ExeUpdate(NoteError);
  // No destroy appears in the log: RemoveAllCompoent does not call OnDestroy, unlike
  // RemoveComponent.
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_FALSE(legs);
}

TEST(Actors, ARemovedComponentIsStillStartedAndADeadActorsStop) {
  CompentManager manager;
  std::optional<Hero> hero(&manager);
  hero->AddComponent<Legs>();
  EXPECT_TRUE(hero->RemoveComponent<Legs>() && hero->RemoveComponent<Legs>());
  hero->AddComponent<Fuse>();
  // Replacing the hero destroys the first one, so its Fuse no longer throws in the pass below.
  hero.emplace(&manager);
  EXPECT_EQ(hero->GetComponent<Fuse>(), nullptr);
  manager.ExeUpdate(NoteError);
  EXPECT_EQ(TakeCalls(), "awake destroy late-start ");
  EXPECT_EQ(Hero(nullptr).AddComponent<Legs>(), nullptr);
}

TEST(Actors, AnActorMayBuildItsOwnComponents) {
  struct Builder : Hero, IComponentCreater {
    using Hero::Hero;
    std::unique_ptr<IComponent> CreateComponent(const ComponentType&) override { return std::make_unique<Legs>(); }
  };
  CompentManager manager;
  // IStart is an interface that cannot be built itself, so the actor's own CreateComponent
  // supplies Legs.
  EXPECT_NE(Builder(&manager).AddComponent<IStart>(), nullptr);
  EXPECT_EQ(TakeCalls(), "awake ");
}

TEST(ActionQueues, EachPassRunsAtMostOneDueStepOfEachQueue) {
  VirtualClock clock;
  ActionQuenceExecuter executer;
  executer.DefaultOnException = NoteError;
  const auto fail = [] { throw std::runtime_error("!"); };

  const auto queue = std::make_shared<ActionQuence>();
  queue->AddAction(Note("a"), 0);
  queue->AddAction(fail, 300);
  queue->AddAction(fail, 0, [](const std::exception&) { calls += "?"; });
  queue->AddAction([&] { queue->AddAction(Note("z"), 0); }, 0);
  queue->Start(&executer);
  const auto cancelled = std::make_shared<ActionQuence>();
  cancelled->AddAction(Note("never"), 200);
  cancelled->Start(&executer);
  ActionQuence::Do([&] { cancelled->Cancel(); }, 100, &executer);
  ActionQuence::Do(Note("b"), 0, &executer);

  for (int pass = 0; pass < 9; ++pass) {
    executer.Update();
    calls += ".";
    clock.Advance(std::chrono::milliseconds(100));
  }
  // A dot ends a pass, and passes lie 100 ms apart. The step with a delay of 300 runs in the fifth
  // pass, at 400 ms. The z added during one pass waits for the next.
  EXPECT_EQ(TakeCalls(), "ba....!.?..z..");
  // One owner is left for each queue: the executer has let go of both.
  EXPECT_EQ(queue.use_count() + cancelled.use_count(), 2);
}

}  // namespace
}  // namespace tindlewick
