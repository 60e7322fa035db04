#include "poker/trainers/VPTrainer.h"

#include <algorithm>
#include <future>
#include <numeric>

#include "poker/rules/HandDetector.h"

namespace tindlewick::VPTrainer {
namespace {

struct State {
  /// Made before this state, the detector is destroyed after it: after the last run has been waited for.
  State() { HandDetector::instance(); }

  int nowTrinId = 0;
  ResultSink sink;
  /// Destroying one waits for its run.
  std::vector<std::future<void>> runs;
};

State& Shared() {
  static State state;
  return state;
}

bool HasEnded(const std::future<void>& run) {
  return run.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TriainerThread(HoldSampler sampler, int id, const ResultSink& sink) {
  TrainerResult result{.Id = id};
  std::int64_t sum = 0;
  for (const HoldPattern& hold : GetAllCombines()) {
    const HoldSampler::Scores scores = sampler.Sample(hold);
    const std::int64_t total = std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
    result.AllResult.push_back({hold, total});
    sum += total;
  }
  std::ranges::stable_sort(result.AllResult, std::greater(), &TrainerResult::Entry::total);
  result.WinPerc = static_cast<double>(sum) / (kHoldPatterns * kSamplesPerHold);
  sink(std::move(result));
}

}  // namespace

void SetResultSink(ResultSink sink) { Shared().sink = std::move(sink); }

int StartTrain(const Hand& hands, std::span<const Card> decks, int perHandMulti) {
  State& state = Shared();
  const int id = state.nowTrinId++;
  std::erase_if(state.runs, HasEnded);
  state.runs.push_back(
      std::async(std::launch::async, TriainerThread, HoldSampler(hands, decks, perHandMulti), id, state.sink));
  return id;
}

void JoinRuns() { Shared().runs.clear(); }

std::array<HoldPattern, kHoldPatterns> GetAllCombines() {
  std::array<HoldPattern, kHoldPatterns> holds{};
  for (int number = 0; number < kHoldPatterns; ++number) {
    for (int place = 0; place < kHandSize; ++place) holds[number][place] = (number >> place) & 1;
  }
  return holds;
}

}  // namespace tindlewick::VPTrainer
