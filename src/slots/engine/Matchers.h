#pragma once

#include "slots/engine/SlotsEngine.h"

namespace tindlewick {

/// Pays the lines, each read from its first reel on: a wild carries a run on, with the run's symbol. Only the full run
/// is looked up, so a line pays at most once.
template <class RI>
class LineMatcher : public IMatcher<RI> {
 public:
  std::string Key() const override { return key; }

  std::vector<MatchResultPtr<RI>> DoMatch(ISlotsEngine<RI>& engine, const SpinResult<RI>&) override {
    std::vector<MatchResultPtr<RI>> wins;
    for (const PayLinePtr<RI>& line : engine.PayLines()) {
      if (auto win = GetWinLine(engine, line->Items(), line)) wins.push_back(std::move(win));
    }
    return wins;
  }

  /// Null when the line pays nothing, or when its first cell has no symbol.
  virtual std::shared_ptr<LineMatchResult<RI>> GetWinLine(const ISlotsEngine<RI>& engine, const Cells<RI>& items,
                                                          const PayLinePtr<RI>& line) const {
    if (items.empty() || !items[0] || !items[0]->Id) return nullptr;
    Cells<RI> matched{items[0]};
    GetMatchItems(items, matched, items[0]->Id, 0);
    MatchTypePtr type = engine.TryGetMatchType(SlotsCoreTools::GetLineMatchKey<RI>(matched));
    return type ? std::make_shared<LineMatchResult<RI>>(std::move(type), std::move(matched), line) : nullptr;
  }

  std::string key = "LineMatcher";

 protected:
  /// Takes the following cells while they match the run's symbol; a wild leaves that symbol as it was.
  virtual void GetMatchItems(const Cells<RI>& items, Cells<RI>& matched, Symbol<RI> nowItem, int nowIndex) const {
    for (int index = nowIndex + 1; index < std::ssize(items); ++index) {
      const Cell<RI>& next = items[index];
      if (!next || !next->Id || !next->Id->Matches(nowItem.get())) return;
      matched.push_back(next);
      if (!next->Id->IsWild) nowItem = next->Id;
    }
  }
};

/// Pays every longest chain of matching cells on neighbouring reels from the first reel on, whatever their rows.
/// Each chain pays apart, and the search visits every one: rows to the power of reels at most.
class NoLineMatcher : public IMatcher<ReelItem> {
 public:
  using Path = Cells<ReelItem>;

  std::string Key() const override { return "NoLineMatcher"; }
  std::vector<MatchResultPtr<ReelItem>> DoMatch(ISlotsEngine<ReelItem>& engine,
                                                const SpinResult<ReelItem>& result) override;

 protected:
  ISlotsEngine<ReelItem>* engine = nullptr;
  std::vector<Path> matchResults;

 private:
  void Extend(Path& path, const ReelItem* symbol);
};

/// Pays a set of symbols found anywhere on the grid, or at given reels or rows, when the predicate accepts the cells.
template <class RI>
class ItemsMatcher : public IMatcher<RI> {
 public:
  using Accept = std::function<bool(const ItemsMatcher&)>;

  ItemsMatcher(std::string matcherKey, double pay, std::vector<MatchItem<RI>> needMatchs, Accept isMatchOk)
      : NeedMatchs(std::move(needMatchs)), key(std::move(matcherKey)), payOut(pay), isMatchOk_(std::move(isMatchOk)) {}

  std::string Key() const override { return key; }

  /// A cell that fits two patterns is counted twice.
  std::vector<MatchResultPtr<RI>> DoMatch(ISlotsEngine<RI>& engine, const SpinResult<RI>&) override {
    MatcheHit.clear();
    SlotsCoreTools::Foreach<RI>(&engine, [&](int reel, int row, const Cell<RI>& cell) {
      if (!cell || !cell->Id) return;
      for (const MatchItem<RI>& pattern : NeedMatchs) {
        if (pattern.Id && pattern.Id->Matches(cell->Id.get()) &&
            (pattern.ReelIndex == -1 || pattern.ReelIndex == reel) &&
            (pattern.RowIndex == -1 || pattern.RowIndex == row)) {
          MatcheHit.push_back(cell);
        }
      }
    });
    if (!isMatchOk_ || !isMatchOk_(*this)) return {};
    return {std::make_shared<ItemMatchResult<RI>>(key, payOut, MatcheHit)};
  }

  std::vector<MatchItem<RI>> NeedMatchs;
  /// The cells of the last match.
  Cells<RI> MatcheHit;
  std::string key;
  double payOut;

 private:
  Accept isMatchOk_;
};

}  // namespace tindlewick
