/*
 * Values the holds of a deal on a worker thread and sends the ranked answer back as a message.
 * StartTrain copies the cards into a Run, passes it to the thread and returns the run's id at
 * once. TriainerThread asks HoldOdds for the value of each hold from GetAllCombines, sorts them
 * and sends the result under the same id.
 */
#include "rulebook/trainers/VPTrainer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "framework/MessageManger.h"
#include "helpers/ThreadHelper.h"
#include "rulebook/VPGameEvent.h"
#include "rulebook/trainers/HoldOdds.h"

namespace tindlewick::VPTrainer {
namespace {

int nowTrinId = 0;

/// What a run needs, copied on the main thread before it starts.
struct Run {
  int id = 0;
  std::shared_ptr<const Paytable> paytable;
  Hand hand;
  std::vector<Card> deck;
  int perHandMulti = 0;
};

void TriainerThread(const Run& run) {
  if (!run.paytable) throw std::logic_error("the trainer has no paytable");
  const HoldOdds odds(DrawCensus::Get(run.paytable), run.hand, run.deck, run.perHandMulti);

  struct Ranked {
    TrainerResult::Entry entry;
    HoldValue value;
  };
  std::vector<Ranked> ranked;
  for (const HoldPattern& hold : GetAllCombines()) {
    const HoldValue value = odds.ValueOf(hold);
    ranked.push_back({{hold, value.TotalOf(kSamplesPerHold)}, value});
  }
  // Ranked by the exact value, because two different holds can round to the same total.
  std::ranges::stable_sort(ranked, std::greater(), &Ranked::value);

  TrainerResult result{.Id = run.id};
  std::int64_t sum = 0;
  for (const Ranked& hold : ranked) {
    result.AllResult.push_back(hold.entry);
    sum += hold.entry.B;
  }
  result.WinPerc = static_cast<double>(sum) / (kHoldPatterns * kSamplesPerHold);
  MessageManger::SendMessage(VPGameEvent::TrainerDone, std::move(result));
}

}  // namespace

int StartTrain(const Hand& hands, std::span<const Card> decks, std::shared_ptr<const Paytable> paytable,
               int perHandMulti) {
  Run run{nowTrinId++, std::move(paytable), hands, {decks.begin(), decks.end()}, perHandMulti};
  const int id = run.id;
  // The thread owns its Run, so the table can go on changing its own cards meanwhile.
  ThreadHelper::Spawn([run = std::move(run)] { TriainerThread(run); });
  return id;
}

std::array<HoldPattern, kHoldPatterns> GetAllCombines() {
  std::array<HoldPattern, kHoldPatterns> holds{};
  // Number 5 is binary 101, so it holds places 0 and 2.
  for (int number = 0; number < kHoldPatterns; ++number) holds[number] = HoldOfMask(number);
  return holds;
}

}  // namespace tindlewick::VPTrainer
