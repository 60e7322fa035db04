/*
 * Checks that delegates compare by target and function, go dead together with a Trackable target
 * as handles do, and that an event survives listeners which change or destroy it.
 */
#include "helpers/Delegate.h"

#include <gtest/gtest.h>

#include <functional>

namespace tindlewick {
namespace {

struct Counter : Trackable {
  void Up() { ++count; }
  void Down() { --count; }
  int count = 0;
};

TEST(Delegate, IsEqualWhenTargetAndFunctionAre) {
  Counter a, b;
  EXPECT_EQ(Action(&a, &Counter::Up), Action(&a, &Counter::Up));
  EXPECT_NE(Action(&a, &Counter::Up), Action(&b, &Counter::Up));
  EXPECT_NE(Action(&a, &Counter::Up), Action(&a, &Counter::Down));

  const Action lambda = [&a] { a.Up(); };
  EXPECT_EQ(lambda, Action(lambda));
  // Two closures written alike still have different types, so equality holds between copies of one
  // Action, not between equal source texts.
  EXPECT_NE(lambda, Action([&a] { a.Up(); }));
  EXPECT_FALSE(Action(std::function<void()>()));
}

TEST(Delegate, DiesWithItsTargetAsHandlesDo) {
  auto counter = std::make_unique<Counter>();
  const Handle<Counter> handle = counter.get();
  const Delegate<int()> read(counter.get(), [] { return 7; });
  const Action up(counter.get(), &Counter::Up);
  up();
  EXPECT_EQ(handle->count, 1);
  EXPECT_EQ(read(), 7);

  counter.reset();
  up();
  EXPECT_FALSE(up);
  // With its target gone, a delegate skips the function and returns a value-initialised result, so
  // 0 replaces 7.
  EXPECT_EQ(read(), 0);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Up(), std::logic_error);
}

TEST(Event, SurvivesListenersThatChangeOrDestroyIt) {
  Counter counter;
  auto event = std::make_unique<Event<>>();
  event->Add(&counter, &Counter::Down);
  event->Add([&] { event.reset(); });
  event->Add(&counter, &Counter::Up);
  event->Remove(&counter, &Counter::Down);
  (*event)();
  // The second listener destroyed the event, yet Up behind it still ran once.
  EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace tindlewick
