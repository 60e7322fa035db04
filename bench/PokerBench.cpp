/*
 * Times the poker odds work: the census of a paytable, the draw census used by the trainers, a
 * hold trainer's run on a worker, and single trainer steps. The first three run for each name in
 * Paytables::ClassNames(), registered by the initialisers of two constants before main starts. The
 * step benchmarks use the default paytable and one fixed hand. The trainer runs and steps call
 * DrawCensus::Get before their loops, which keeps the census out of the timed passes.
 */
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

#include "helpers/ThreadHelper.h"
#include "rulebook/cards/HandNotation.h"
#include "rulebook/paytables/Paytables.h"
#include "rulebook/trainers/Trainer.h"
#include "rulebook/trainers/VPTrainer.h"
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
  // Items are passes times the sum of one census, so the report gives a rate in counted results.
  state.SetItemsProcessed(state.iterations() * std::reduce(counts.begin(), counts.end()));
}

// The value is never read; its initialiser exists to register one benchmark per machine, a loop
// that the BENCHMARK macro cannot express.
[[maybe_unused]] const bool kCensusRegistered = [] {
  for (const std::string_view machine : Paytables::ClassNames()) {
    const std::string name = "Census/" + std::string(machine);
    benchmark::RegisterBenchmark(name.c_str(), TakeCensus, machine)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

/// What the trainers prepare for one machine, on a worker: time, and the memory it keeps.
void TakeDrawCensus(benchmark::State& state, std::string_view machine) {
  const auto paytable = Paytables::Create(machine);
  std::size_t bytes = 0;
  // Constructed anew in each pass, so that each one pays for the whole census.
  for (auto _ : state) bytes = DrawCensus(paytable).Bytes();
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

/// From the deal to the answer on the bus, the start of the worker included, once the census is taken.
void RunHoldTrainer(benchmark::State& state, std::string_view machine) {
  const auto paytable = Paytables::Create(machine);
  DrawCensus::Get(paytable);
  // A fixed seed gives repeated runs the same sixteen deals.
  std::mt19937 random(7);
  std::vector<Hand> deals;
  for (int deal = 0; deal < 16; ++deal) {
    std::vector<Card> cards = paytable->deck.cards;
    std::ranges::shuffle(cards, random);
    deals.push_back({cards[0], cards[1], cards[2], cards[3], cards[4]});
  }
  std::size_t deal = 0;
  for (auto _ : state) {
    // The index wraps: the seventeenth pass takes deals[0] again.
    const Hand& hand = deals[deal++ % deals.size()];
    VPTrainer::StartTrain(hand, RestOfDeck(*paytable, hand), paytable, kMaxBet);
    // Joining inside the loop counts the worker's time in the pass that started it.
    ThreadHelper::JoinAll();
  }
}

[[maybe_unused]] const bool kTrainersRegistered = [] {
  for (const std::string_view machine : Paytables::ClassNames()) {
    const std::string name(machine);
    benchmark::RegisterBenchmark(("Trainer/Census/" + name).c_str(), TakeDrawCensus, machine)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Trainer/Run/" + name).c_str(), RunHoldTrainer, machine)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

struct IdleScreen final : TrainerListener {
  void TrainerDone(const HoldTotals&) override {}
};

/// The scene tables' trainer: its first step, which works out the deal's odds, and then the mean of the others.
void FirstTrainerStep(benchmark::State& state) {
  const auto paytable = Paytables::Create(Paytables::kDefault);
  DrawCensus::Get(paytable);
  IdleScreen screen;
  const std::vector<Card> rest = RestOfDeck(*paytable, kDealt);
  for (auto _ : state) {
    // A new trainer each pass, since only a first step works out the odds; its construction is
    // timed too.
    Trainer trainer(rest, kDealt, &screen, paytable, kMaxBet);
    trainer.Step();
  }
}
BENCHMARK(FirstTrainerStep)->Name("Trainer/FirstStep")->Unit(benchmark::kMillisecond);

void StepTrainer(benchmark::State& state) {
  const auto paytable = Paytables::Create(Paytables::kDefault);
  DrawCensus::Get(paytable);
  IdleScreen screen;
  Trainer fresh(RestOfDeck(*paytable, kDealt), kDealt, &screen, paytable, kMaxBet);
  fresh.Step();
  // A batch counts as kHoldPatterns iterations, matching the steps below, so the time reported is
  // per step, including a share of the copy.
  while (state.KeepRunningBatch(kHoldPatterns)) {
    Trainer trainer = fresh;
    for (int step = 1; step <= kHoldPatterns; ++step) trainer.Step();
  }
}
BENCHMARK(StepTrainer)->Name("Trainer/Step")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tindlewick
