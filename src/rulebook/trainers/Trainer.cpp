#include "rulebook/trainers/Trainer.h"

#include "engine/platform/Log.h"
#include "rulebook/rules/HandDetector.h"

namespace tindlewick {
namespace {

/// Counts down from holding everything to holding nothing, the last place changing fastest.
HoldPattern HoldNumber(int number) {
  const int bits = kHoldPatterns - 1 - number;
  HoldPattern hold{};
  for (int place = 0; place < kHandSize; ++place) hold[place] = (bits >> (kHandSize - 1 - place)) & 1;
  return hold;
}

std::string Describe(const Hand& hand) {
  std::string text;
  for (const Card& card : hand) text += (text.empty() ? "" : " - ") + card.ToString();
  return text;
}

}  // namespace

Trainer::Trainer(std::span<const Card> deck, const Hand& hand, Report report, std::shared_ptr<const Paytable> paytable,
                 int betIncrement)
    : paytable_(std::move(paytable)),
      hand_(hand),
      deck_(deck.begin(), deck.end()),
      report_(std::move(report)),
      betIncrement_(betIncrement) {
  Log::Debug("Start trainer for: " + paytable_->modeName);
  Log::Debug("HAND: " + Describe(hand));
  HandDetector::instance().SetPaytable(paytable_);
  DrawCensus::Prepare(paytable_);
}

Routine Trainer::StepEachFrame(Trainer trainer) {
  while (trainer.Step()) co_await NextFrame();
}

bool Trainer::Step() {
  if (reported_) return false;
  if (!odds_) {
    std::shared_ptr<const DrawCensus> census = DrawCensus::Find(paytable_);
    if (!census) {
      // Asked again, in case other machines have pushed it out of the cache meanwhile.
      DrawCensus::Prepare(paytable_);
      return true;
    }
    odds_.emplace(std::move(census), hand_, deck_, betIncrement_);
  }
  if (std::ssize(ranked_) < kHoldPatterns) {
    ValueNextHold();
  } else {
    Finish();
  }
  return true;
}

void Trainer::ValueNextHold() {
  const HoldPattern hold = HoldNumber(static_cast<int>(ranked_.size()));
  const HoldValue value = odds_->ValueOf(hold);
  ranked_.push_back({{hold, static_cast<int>(value.TotalOf(kKeptDraws))}, value});
}

void Trainer::Finish() {
  // The screen may end this run from inside its report, so everything is settled first.
  std::vector<Ranked> ranked = std::move(ranked_);
  reported_ = true;
  Quicksort(ranked, 0, kHoldPatterns - 1, &Ranked::value);

  HoldTotals totals;
  std::int64_t sum = 0;
  for (const Ranked& hold : ranked) {
    totals.push_back(hold.entry);
    sum += hold.entry.total;
  }
  winPerc_ = static_cast<float>(sum) / static_cast<float>(betIncrement_ * kSamplesPerHold * kHoldPatterns);
  report_(totals);
}

}  // namespace tindlewick
