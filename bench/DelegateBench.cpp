/*
 * Times one call through a Delegate bound to a member function; DoNotOptimize on the total
 * afterwards keeps the additions from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "helpers/Delegate.h"

namespace tindlewick {
namespace {

struct Counter : Trackable {
  void Add(int amount) { total += amount; }
  std::int64_t total = 0;
};

void CallBoundDelegate(benchmark::State& state) {
  Counter counter;
  const Delegate<void(int)> add(&counter, &Counter::Add);
  for (auto _ : state) add(1);
  benchmark::DoNotOptimize(counter.total);
}
BENCHMARK(CallBoundDelegate)->Name("Delegate/Call");

}  // namespace
}  // namespace tindlewick
