#include <benchmark/benchmark.h>

#include <numeric>

#include "helpers/ThreadHelper.h"
#include "poker/cards/HandNotation.h"
#include "poker/paytables/Paytables.h"
#include "poker/trainers/Trainer.h"
#include "poker/trainers/VPTrainer.h"
#include "support/PokerDeals.h"

namespace tindlewick {
namespace {

constexpr Hand kDealt = ParseHand("JS 4H TS 9D JC");

void TakeCensus(benchmark::State& state, std::string_view machine) {
  const auto paytable = Paytables::Create(machine);
  std::vector<std::int64_t> counts;
  for (auto _ : state) counts = Census(paytable);

  for (std::size_t i = 0; i < paytable->rows.size(); ++i) {
    state.counters[std::string(paytable->rows[i].cc.className)] = static_cast<double>(counts[i]);
  }
  state.SetItemsProcessed(state.iterations() * std::reduce(counts.begin(), counts.end()));
}

[[maybe_unused]] const bool kCensusRegistered = [] {
  for (const std::string_view machine : Paytables::ClassNames()) {
    const std::string name = "Census/" + std::string(machine);
    benchmark::RegisterBenchmark(name.c_str(), TakeCensus, machine)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

/// From the deal to the result, the start of the worker included.
void RunHoldTrainer(benchmark::State& state) {
  const auto paytable = Paytables::Create(Paytables::kDefault);
  HandDetector::instance().SetPaytable(paytable);
  const std::vector<Card> rest = RestOfDeck(*paytable, kDealt);
  for (auto _ : state) {
    VPTrainer::StartTrain(kDealt, rest, kMaxBet);
    ThreadHelper::JoinAll();
  }
}
BENCHMARK(RunHoldTrainer)->Name("Trainer/Run")->Unit(benchmark::kMillisecond);

struct IdleScreen final : TrainerListener {
  void TrainerDone(const HoldTotals&) override {}
};

/// The mean over whole runs, since a step costs more the more cards its hold draws.
void StepTrainer(benchmark::State& state) {
  const auto paytable = Paytables::Create(Paytables::kDefault);
  IdleScreen screen;
  const Trainer fresh(RestOfDeck(*paytable, kDealt), kDealt, &screen, paytable, kMaxBet);
  while (state.KeepRunningBatch(kHoldPatterns)) {
    Trainer trainer = fresh;
    for (int step = 0; step < kHoldPatterns; ++step) trainer.Step();
  }
}
BENCHMARK(StepTrainer)->Name("Trainer/Step")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tindlewick
