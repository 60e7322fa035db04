#include "poker/trainers/VPTrainer.h"

#include <algorithm>
#include <numeric>

#include "helpers/ThreadHelper.h"
#include "poker/rules/HandDetector.h"

namespace tindlewick::VPTrainer {
namespace {

struct State {
  /// The detector is made first, so that it outlasts a run that is still going when the program exits.
  State() { HandDetector::instance(); }
  ~State() { JoinRuns(); }

  void JoinRuns() {
    for (const ThreadHelper::Task& run : runs) run.wait();
    runs.clear();
  }

  int nowTrinId = 0;
  ResultSink sink;
  std::vector<ThreadHelper::Task> runs;
};

State& Shared() {
  static State state;
  return state;
}

bool HasEnded(const ThreadHelper::Task& run) {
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
  std::ranges::stable_sort(result.AllResult, std::greater(), &TrainerResult::Entry::B);
  result.WinPerc = static_cast<double>(sum) / (kHoldPatterns * kSamplesPerHold);
  sink(std::move(result));
}

}  // namespace

void SetResultSink(ResultSink sink) { Shared().sink = std::move(sink); }

int StartTrain(const Hand& hands, std::span<const Card> decks, int perHandMulti) {
  State& state = Shared();
  const int id = state.nowTrinId++;
  std::erase_if(state.runs, HasEnded);
  HoldSampler sampler(hands, decks, perHandMulti);
  state.runs.push_back(ThreadHelper::Spawn(
      [sampler = std::move(sampler), id, sink = state.sink] { TriainerThread(sampler, id, sink); }));
  return id;
}

void JoinRuns() { Shared().JoinRuns(); }

std::array<HoldPattern, kHoldPatterns> GetAllCombines() {
  std::array<HoldPattern, kHoldPatterns> holds{};
  for (int number = 0; number < kHoldPatterns; ++number) {
    for (int place = 0; place < kHandSize; ++place) holds[number][place] = (number >> place) & 1;
  }
  return holds;
}

}  // namespace tindlewick::VPTrainer
