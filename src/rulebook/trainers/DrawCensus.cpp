#include "rulebook/trainers/DrawCensus.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <ranges>
#include <stdexcept>
#include <thread>
#include <utility>

#include "helpers/ThreadHelper.h"

namespace tindlewick {
namespace {

/// Each census takes about 0.1 MB; a player moves between a few machines.
constexpr std::size_t kMachinesKept = 4;

constexpr int Pairs(int n) { return n * (n - 1) / 2; }

bool SameRows(const PaytableRow& a, const PaytableRow& b) {
  return a.cc == b.cc && a.payColumn1 == b.payColumn1 && a.payColumn2 == b.payColumn2 && a.payColumn3 == b.payColumn3 &&
         a.payColumn4 == b.payColumn4 && a.payColumn5 == b.payColumn5;
}

bool SameMachine(const Paytable& a, const Paytable& b) {
  return &a == &b ||
         (a.className == b.className && a.deck.cards == b.deck.cards && std::ranges::equal(a.rows, b.rows, SameRows));
}

/// One machine's census, taken once by whoever needs it first.
struct Entry {
  std::shared_ptr<const Paytable> paytable;
  std::once_flag taken;
  std::shared_ptr<const DrawCensus> census;
  std::atomic<bool> ready = false;
  // Guarded by the cache's mutex.
  /// What stopped the census from being taken ahead the last time it was asked for.
  std::exception_ptr failure;
  /// A table has asked for it to be taken ahead.
  bool wanted = false;
};

struct Cache {
  std::mutex mutex;
  /// The machine used last first.
  std::deque<std::shared_ptr<Entry>> entries;
  /// The censuses that tables ask for ahead are taken one at a time, the newest first, so that a player who looks
  /// into many machines in a row does not start a census for each.
  bool taking = false;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

/// Null for a machine that has none, unless `add`.
std::shared_ptr<Entry> EntryFor(const std::shared_ptr<const Paytable>& paytable, bool add) {
  if (!paytable) throw std::invalid_argument("a census needs a paytable");
  Cache& cache = TheCache();
  const std::scoped_lock lock(cache.mutex);
  const auto found = std::ranges::find_if(
      cache.entries, [&](const std::shared_ptr<Entry>& entry) { return SameMachine(*entry->paytable, *paytable); });
  std::shared_ptr<Entry> entry;
  if (found != cache.entries.end()) {
    entry = *found;
    cache.entries.erase(found);
  } else if (add) {
    entry = std::make_shared<Entry>();
    entry->paytable = paytable;
  } else {
    return nullptr;
  }
  cache.entries.push_front(entry);
  if (cache.entries.size() > kMachinesKept) cache.entries.pop_back();
  return entry;
}

std::shared_ptr<const DrawCensus> Take(Entry& entry) {
  std::call_once(entry.taken, [&entry] {
    entry.census = std::make_shared<const DrawCensus>(entry.paytable);
    entry.ready.store(true, std::memory_order_release);
  });
  return entry.census;
}

/// Null when nothing is wanted any more, and then the worker stops.
std::shared_ptr<Entry> NextWanted() {
  Cache& cache = TheCache();
  const std::scoped_lock lock(cache.mutex);
  for (const std::shared_ptr<Entry>& entry : cache.entries) {
    if (entry->wanted && !entry->ready.load(std::memory_order_acquire)) {
      entry->wanted = false;
      return entry;
    }
  }
  cache.taking = false;
  return nullptr;
}

void TakeWhatIsWanted() {
  while (const std::shared_ptr<Entry> entry = NextWanted()) {
    // What stopped the census goes to whoever looks for it next, and asking for it again tries again. One asked for
    // while it was being taken is tried again at once, whatever stopped the earlier try.
    try {
      Take(*entry);
    } catch (...) {
      const std::scoped_lock lock(TheCache().mutex);
      if (!entry->wanted) entry->failure = std::current_exception();
    }
  }
}

std::exception_ptr FailureOf(const Entry& entry) {
  const std::scoped_lock lock(TheCache().mutex);
  return entry.failure;
}

}  // namespace

DrawCensus::DrawCensus(std::shared_ptr<const Paytable> paytable)
    : paytable_(std::move(paytable)),
      cards_(paytable_->deck.cards),
      rows_(static_cast<int>(paytable_->rows.size()) + 1) {
  const int n = static_cast<int>(cards_.size());
  if (n < kHandSize) throw std::invalid_argument("a deck of fewer than five cards deals no hand");
  std::ranges::stable_sort(cards_, {}, &Card::ToIndex);
  for (const Card& card : cards_) indexes_.push_back(card.ToIndex());
  counts_.resize(static_cast<std::size_t>(1 + n + Pairs(n)) * rows_);

  // Each worker takes the hands whose first card is one of every `kWorkers`, and counts them apart.
  std::array<Tally, kWorkers> tallies;
  {
    std::array<std::jthread, kWorkers - 1> helpers;
    for (int worker = 1; worker < kWorkers; ++worker) {
      helpers[worker - 1] = std::jthread([this, &tallies, worker] { CountFrom(worker, tallies[worker]); });
    }
    CountFrom(0, tallies[0]);
  }
  for (const Tally& tally : tallies) {
    if (tally.failure) std::rethrow_exception(tally.failure);
  }
  for (const Tally& tally : tallies) {
    std::ranges::transform(counts_, tally.counts, counts_.begin(), std::plus());
    orderedHands_.insert(orderedHands_.end(), tally.orderedHands.begin(), tally.orderedHands.end());
  }
}

void DrawCensus::CountFrom(int first, Tally& tally) const {
  const int n = Cards();
  tally.counts.assign(counts_.size(), 0);
  // An error on a thread of its own would end the program; it is handed back to the one that waits for them all.
  try {
    for (CardId a = first; a < n; a += kWorkers)
      for (CardId b = a + 1; b < n; ++b)
        for (CardId c = b + 1; c < n; ++c)
          for (CardId d = c + 1; d < n; ++d)
            for (CardId e = d + 1; e < n; ++e) Count({a, b, c, d, e}, tally);
  } catch (...) {
    tally.failure = std::current_exception();
  }
}

void DrawCensus::Count(const Hand& cards, Tally& tally) const {
  const int row = RowOf(cards);
  const PaytableRow* found = row == NoRow() ? nullptr : &paytable_->rows[row];
  if (found && found->cc.readsOrder) {
    HandIndexes backwards{};
    std::ranges::transform(cards | std::views::reverse, backwards.begin(), [&](CardId id) { return IndexOf(id); });
    const PaytableRow* other = paytable_->FindRow(PreparedHand(backwards));
    tally.orderedHands.push_back({cards, row, other ? static_cast<int>(other - paytable_->rows.data()) : NoRow()});
  }

  const auto add = [&](std::initializer_list<CardId> set) {
    ++tally.counts[static_cast<std::size_t>(SetNumber(std::span(set.begin(), set.size()))) * rows_ + row];
  };
  const auto [a, b, c, d, e] = cards;
  add({});
  for (const CardId card : cards) add({card});
  add({a, b}), add({a, c}), add({a, d}), add({a, e}), add({b, c});
  add({b, d}), add({b, e}), add({c, d}), add({c, e}), add({d, e});
}

int DrawCensus::SetNumber(std::span<const CardId> set) const {
  const int n = Cards();
  switch (set.size()) {
    case 0: return 0;
    case 1: return 1 + set[0];
    case 2: return 1 + n + Pairs(set[1]) + set[0];
    default: throw std::invalid_argument("the census counts sets of at most two cards");
  }
}

std::span<const std::uint32_t> DrawCensus::CountsOf(std::span<const CardId> set) const {
  return std::span(counts_).subspan(static_cast<std::size_t>(SetNumber(set)) * rows_, rows_);
}

int DrawCensus::RowOf(const Hand& cards) const {
  HandIndexes hand{};
  std::ranges::transform(cards, hand.begin(), [&](CardId id) { return IndexOf(id); });
  const PaytableRow* row = paytable_->FindRow(PreparedHand(hand));
  return row ? static_cast<int>(row - paytable_->rows.data()) : NoRow();
}

int DrawCensus::PayOf(int row, int bet) const {
  return row == NoRow() ? 0 : paytable_->rows[row].PayFor(Paytable::PayColumn(bet));
}

DrawCensus::CardId DrawCensus::IdOf(const Card& card) const {
  const auto found = std::ranges::find(cards_, card);
  return found == cards_.end() ? kNoCard : static_cast<CardId>(found - cards_.begin());
}

void DrawCensus::Prepare(const std::shared_ptr<const Paytable>& paytable) {
  const std::shared_ptr<Entry> entry = EntryFor(paytable, true);
  Cache& cache = TheCache();
  {
    const std::scoped_lock lock(cache.mutex);
    if (entry->ready.load(std::memory_order_acquire)) return;
    entry->failure = nullptr;
    entry->wanted = true;
    if (std::exchange(cache.taking, true)) return;
  }
  ThreadHelper::Spawn(TakeWhatIsWanted);
}

std::shared_ptr<const DrawCensus> DrawCensus::Find(const std::shared_ptr<const Paytable>& paytable) {
  const std::shared_ptr<Entry> entry = EntryFor(paytable, false);
  if (!entry) return nullptr;
  if (const std::exception_ptr failure = FailureOf(*entry)) std::rethrow_exception(failure);
  if (!entry->ready.load(std::memory_order_acquire)) return nullptr;
  return entry->census;
}

std::shared_ptr<const DrawCensus> DrawCensus::Get(const std::shared_ptr<const Paytable>& paytable) {
  return Take(*EntryFor(paytable, true));
}

}  // namespace tindlewick
