#pragma once

#include <functional>
#include <map>
#include <stdexcept>

#include "slots/engine/Reel.h"
#include "slots/engine/SlotsPayLine.h"
#include "slots/engine/SpinResult.h"

namespace tindlewick {

template <class RI>
class ISlotsEngine;

/// Looks at the grid after a spin and gives the wins it finds. `result` already holds those of earlier matchers.
template <class RI>
class IMatcher {
 public:
  virtual ~IMatcher() = default;
  virtual std::string Key() const = 0;
  virtual std::vector<MatchResultPtr<RI>> DoMatch(ISlotsEngine<RI>& engine, const SpinResult<RI>& result) = 0;
};

template <class RI>
using MatcherPtr = std::shared_ptr<IMatcher<RI>>;
template <class RI>
using ReelPtr = std::unique_ptr<Reel<RI>>;
using GridCells = std::vector<CTuple<int, int>>;

template <class RI>
class ISlotsEngine {
 public:
  virtual ~ISlotsEngine() = default;

  /// By id, in the order of addition.
  virtual const std::vector<PayLinePtr<RI>>& PayLines() const = 0;
  virtual const std::map<std::string, MatchTypePtr>& MatchTypes() const = 0;
  /// In the order of addition.
  virtual const std::vector<MatcherPtr<RI>>& Matchers() const = 0;
  virtual const std::vector<ReelPtr<RI>>& Reels() const = 0;
  /// For each reel a flag a row: a set flag keeps that cell's symbol until it is cleared.
  virtual const std::vector<std::vector<bool>>& ItemLockMap() const = 0;

  virtual void SetItem(int reel, int row, Cell<RI> item) = 0;
  virtual Cell<RI> GetItem(int reel, int row) const = 0;
  virtual void AddPayLines(const std::vector<PayLinePtr<RI>>& lines) = 0;
  virtual void RemoveLines(const std::vector<int>& ids) = 0;
  virtual void AddMatchTypes(const std::vector<MatchTypePtr>& types) = 0;
  virtual MatchTypePtr TryGetMatchType(const std::string& key) const = 0;
  virtual void AddMatcher(MatcherPtr<RI> matcher) = 0;
  virtual void RemoveMatcher(const std::string& key) = 0;
  virtual void SetLockMap(bool v, const GridCells& cells) = 0;
  virtual SpinResultPtr<RI> Spin(SpinInputPtr input) = 0;
};

/// The grid of a slot machine and its spin: every unlocked cell draws from its reel's strip, every matcher looks for
/// wins, and a hook may refuse the outcome, which is then spun again, ten attempts at most.
template <class RI>
class SlotsEngine : public ISlotsEngine<RI> {
 public:
  using ReelFactory = std::function<ReelPtr<RI>(int index, int rowCount)>;
  static constexpr int kMostAttempts = 10;

  SlotsEngine() = default;
  /// A reel of `reels[i]` rows for each entry, without cells yet.
  explicit SlotsEngine(const std::vector<int>& reels, const ReelFactory& factory = {}) {
    for (int i = 0; i < std::ssize(reels); ++i) {
      lockMap_.emplace_back(static_cast<std::size_t>(std::max(reels[i], 0)), false);
      reels_.push_back(factory ? factory(i, reels[i]) : std::make_unique<Reel<RI>>(i, reels[i]));
    }
  }

  const std::vector<PayLinePtr<RI>>& PayLines() const final { return payLines_; }
  const std::map<std::string, MatchTypePtr>& MatchTypes() const final { return matchTypes_; }
  const std::vector<MatcherPtr<RI>>& Matchers() const final { return matchers_; }
  const std::vector<ReelPtr<RI>>& Reels() const final { return reels_; }
  const std::vector<std::vector<bool>>& ItemLockMap() const final { return lockMap_; }

  void SetItem(int reel, int row, Cell<RI> item) override {
    if (!Exists(reel, row) || !item) return;
    item->SetPos(reel, row);
    reels_[reel]->SetCell(row, std::move(item));
  }
  Cell<RI> GetItem(int reel, int row) const override {
    return Exists(reel, row) ? reels_[reel]->GetCell(row) : nullptr;
  }

  /// A line whose id is present takes that one's place.
  void AddPayLines(const std::vector<PayLinePtr<RI>>& lines) final {
    for (const PayLinePtr<RI>& line : lines) {
      if (!line) continue;
      line->SetItems(this);
      const auto same = std::ranges::find(payLines_, line->Id(), &ISlotsPayLine<RI>::Id);
      same == payLines_.end() ? payLines_.push_back(line) : void(*same = line);
    }
  }
  void RemoveLines(const std::vector<int>& ids) final {
    for (const int id : ids) std::erase_if(payLines_, [id](const PayLinePtr<RI>& line) { return line->Id() == id; });
  }
  /// A key added twice keeps the later type.
  void AddMatchTypes(const std::vector<MatchTypePtr>& types) final {
    for (const MatchTypePtr& type : types) {
      if (type) matchTypes_[type->Key()] = type;
    }
  }
  MatchTypePtr TryGetMatchType(const std::string& key) const final {
    const auto found = matchTypes_.find(key);
    return found == matchTypes_.end() ? nullptr : found->second;
  }
  /// A key added twice replaces the earlier matcher in its place.
  void AddMatcher(MatcherPtr<RI> matcher) final {
    if (!matcher) return;
    const auto same = std::ranges::find(matchers_, matcher->Key(), &IMatcher<RI>::Key);
    same == matchers_.end() ? matchers_.push_back(std::move(matcher)) : void(*same = std::move(matcher));
  }
  void RemoveMatcher(const std::string& key) final {
    std::erase_if(matchers_, [&](const MatcherPtr<RI>& matcher) { return matcher->Key() == key; });
  }

  /// Without cells, every flag of the grid; cells off the grid are ignored.
  void SetLockMap(bool v, const GridCells& cells) override {
    if (cells.empty()) {
      for (std::vector<bool>& reel : lockMap_) std::fill(reel.begin(), reel.end(), v);
      return;
    }
    for (const auto& [reel, row] : cells) {
      if (reel >= 0 && reel < std::ssize(lockMap_) && row >= 0 && row < std::ssize(lockMap_[reel])) {
        lockMap_[reel][row] = v;
      }
    }
  }

  /// The whole outcome, matched, before it returns. After the tenth refused attempt the last result stands. Without
  /// an input it throws std::invalid_argument before any cell changes.
  SpinResultPtr<RI> Spin(SpinInputPtr input) override {
    if (!input) throw std::invalid_argument("a slots spin needs a spin input");
    SpinResultPtr<RI> result;
    for (int attempt = 1;; ++attempt) {
      DoSpinReel(*input);
      result = CreateSpinResult(input);
      if (ResultEvaluate(*input, *result) || attempt >= kMostAttempts) break;
    }
    OnSpinFinish(*input, *result);
    return result;
  }

 protected:
  virtual void DoSpinReel(const ISpinInput&) {
    for (const ReelPtr<RI>& reel : reels_) reel->SpinReel(lockMap_);
  }
  virtual SpinResultPtr<RI> CreateSpinResult(SpinInputPtr input) {
    auto result = std::make_shared<SpinResult<RI>>(std::move(input));
    for (const MatcherPtr<RI>& matcher : std::vector(matchers_)) result->AddMatch(matcher->DoMatch(*this, *result));
    return result;
  }
  /// Whether to keep the outcome; every refusal costs a whole new spin and match.
  virtual bool ResultEvaluate(const ISpinInput&, const SpinResult<RI>&) { return true; }
  virtual void OnSpinFinish(const ISpinInput&, const SpinResult<RI>&) {}

 private:
  bool Exists(int reel, int row) const {
    return reel >= 0 && reel < std::ssize(reels_) && row >= 0 && row < reels_[reel]->Count;
  }

  std::vector<PayLinePtr<RI>> payLines_;
  std::map<std::string, MatchTypePtr> matchTypes_;
  std::vector<MatcherPtr<RI>> matchers_;
  std::vector<ReelPtr<RI>> reels_;
  std::vector<std::vector<bool>> lockMap_;
};

template <class RI>
void SlotsPayLine<RI>::SetItems(ISlotsEngine<RI>* engine) {
  if (!engine) return;
  engine_ = engine;
  for (int reel = 0; reel < std::ssize(line_); ++reel) items_.push_back(engine->GetItem(reel, line_[reel]));
}

/// Walks and keys the grid.
namespace SlotsCoreTools {

/// Reels in order and rows in order within a reel; stops at the first call that gives false.
template <class RI, class Action>
void Foreach(const ISlotsEngine<RI>* engine, Action&& action) {
  if (!engine) return;
  for (const ReelPtr<RI>& reel : engine->Reels()) {
    for (int row = 0; row < reel->Count; ++row) {
      if constexpr (std::is_same_v<std::invoke_result_t<Action, int, int, const Cell<RI>&>, bool>) {
        if (!action(reel->Index, row, reel->GetCell(row))) return;
      } else {
        action(reel->Index, row, reel->GetCell(row));
      }
    }
  }
}

/// The count of cells, wilds among them, and the first symbol that is not wild, or the first when all are.
template <class RI>
std::string GetLineMatchKey(const Cells<RI>& matched) {
  const ReelItem* symbol = nullptr;
  for (const Cell<RI>& cell : matched) {
    if (!cell || !cell->Id) continue;
    if (!symbol) symbol = cell->Id.get();
    if (!cell->Id->IsWild) {
      symbol = cell->Id.get();
      break;
    }
  }
  return MatchKey(symbol, static_cast<int>(matched.size()));
}

template <class RI>
std::string GetLineMatchKey(const Symbol<RI>& itemId, int count) {
  return MatchKey(itemId.get(), count);
}

}  // namespace SlotsCoreTools
}  // namespace tindlewick
