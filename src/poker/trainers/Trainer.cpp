#include "poker/trainers/Trainer.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/Log.h"
#include "poker/rules/HandDetector.h"

namespace tindlewick {
namespace {

/// The scores dropped at each end, so that one lucky royal flush does not decide the verdict.
constexpr int kTrimmed = 10;

/// Counts down from holding everything to holding nothing, the last place changing fastest.
HoldPattern HoldNumber(int number) {
  const int bits = kHoldPatterns - 1 - number;
  HoldPattern hold{};
  for (int place = 0; place < kHandSize; ++place) hold[place] = (bits >> (kHandSize - 1 - place)) & 1;
  return hold;
}

int TrimmedTotal(HoldSampler::Scores scores) {
  std::ranges::sort(scores);
  return std::accumulate(scores.begin() + kTrimmed, scores.end() - kTrimmed, 0);
}

std::string Describe(const Hand& hand) {
  std::string text;
  for (const Card& card : hand) text += (text.empty() ? "" : " - ") + card.ToString();
  return text;
}

}  // namespace

Trainer::Trainer(std::span<const Card> deck, const Hand& hand, Report report, std::shared_ptr<const Paytable> paytable,
                 int betIncrement)
    : sampler_(hand, deck, betIncrement), report_(std::move(report)), betIncrement_(betIncrement) {
  Log::Info("Start trainer for: " + paytable->modeName);
  Log::Info("HAND: " + Describe(hand));
  HandDetector::instance().SetPaytable(std::move(paytable));
}

Routine Trainer::StepEachFrame(Trainer trainer) {
  while (trainer.Step()) co_await NextFrame();
}

bool Trainer::Step() {
  if (reported_) return false;
  if (std::ssize(totals_) < kHoldPatterns) {
    SampleNextHold();
  } else {
    Finish();
  }
  return true;
}

void Trainer::SampleNextHold() {
  const HoldPattern hold = HoldNumber(static_cast<int>(totals_.size()));
  totals_.push_back({hold, TrimmedTotal(sampler_.Sample(hold))});
}

void Trainer::Finish() {
  // The screen may end this run from inside its report, so the totals are moved out first.
  HoldTotals totals = std::move(totals_);
  reported_ = true;
  Quicksort(totals, 0, kHoldPatterns - 1);

  std::int64_t sum = 0;
  for (const HoldTotal& entry : totals) sum += entry.total;
  winPerc_ = static_cast<float>(sum) / static_cast<float>(betIncrement_ * kSamplesPerHold * kHoldPatterns);
  report_(totals);
}

void Trainer::Quicksort(HoldTotals& totals, int left, int right) {
  const int pivot = totals[(left + right) / 2].total;
  int i = left;
  int j = right;
  while (i <= j) {
    while (totals[i].total < pivot) ++i;
    while (totals[j].total > pivot) --j;
    if (i <= j) std::swap(totals[i++], totals[j--]);
  }
  if (left < j) Quicksort(totals, left, j);
  if (i < right) Quicksort(totals, i, right);
}

}  // namespace tindlewick
