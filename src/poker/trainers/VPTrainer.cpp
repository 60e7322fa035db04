/*
 * Samples the 32 ways to hold a hand on a spawned thread. `StartTrain` builds the sampler, passes
 * it on and returns a run number. The thread totals the scores of each pattern, sorts them best
 * first and sends the result with the same number, by which a receiver can match it to its
 * request.
 */
#include "poker/trainers/VPTrainer.h"

#include <algorithm>
#include <numeric>

#include "framework/MessageManger.h"
#include "helpers/ThreadHelper.h"
#include "poker/VPGameEvent.h"

namespace tindlewick::VPTrainer {
namespace {

int nowTrinId = 0;

void TriainerThread(HoldSampler sampler, int id) {
  TrainerResult result{.Id = id};
  std::int64_t sum = 0;
  for (const HoldPattern& hold : GetAllCombines()) {
    const HoldSampler::Scores scores = sampler.Sample(hold);
    const std::int64_t total = std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
    result.AllResult.push_back({hold, total});
    sum += total;
  }
  // The sort is stable, so holds with equal totals stay in the order of `GetAllCombines`.
  std::ranges::stable_sort(result.AllResult, std::greater(), &TrainerResult::Entry::B);
  result.WinPerc = static_cast<double>(sum) / (kHoldPatterns * kSamplesPerHold);
  MessageManger::SendMessage(VPGameEvent::TrainerDone, std::move(result));
}

}  // namespace

int StartTrain(const Hand& hands, std::span<const Card> decks, int perHandMulti) {
  const int id = nowTrinId++;
  ThreadHelper::Spawn([sampler = HoldSampler(hands, decks, perHandMulti), id] { TriainerThread(sampler, id); });
  return id;
}

std::array<HoldPattern, kHoldPatterns> GetAllCombines() {
  std::array<HoldPattern, kHoldPatterns> holds{};
  for (int number = 0; number < kHoldPatterns; ++number) {
    // Bit `place` of the number decides that place: 5 is binary 00101 and holds places 0 and 2.
    for (int place = 0; place < kHandSize; ++place) holds[number][place] = (number >> place) & 1;
  }
  return holds;
}

}  // namespace tindlewick::VPTrainer
