#pragma once

#include <string>

#include "slots/engine/MatchItem.h"

namespace tindlewick {

/// The match key: the number of cells and the symbol, "3_A".
inline std::string MatchKey(const ReelItem* item, int count) {
  return fmt::format("{0}_{1}", count, item ? item->GetStringKey() : std::string("None"));
}

/// One paying combination. Its pay is as the machine's tables give it; nothing multiplies it by a bet.
class IMatchType {
 public:
  virtual ~IMatchType() = default;
  virtual std::string Key() const = 0;
  virtual double PayOut() const = 0;
};

using MatchTypePtr = std::shared_ptr<const IMatchType>;

class BaseMatchType : public IMatchType {
 public:
  BaseMatchType(std::string key, double payOut) : key_(std::move(key)), payOut_(payOut) {}

  std::string Key() const override { return key_; }
  double PayOut() const override { return payOut_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  void SetPayOut(double payOut) { payOut_ = payOut; }

 private:
  std::string key_;
  double payOut_;
};

/// So many cells of one symbol.
template <class RI>
class LineMatchType : public IMatchType {
 public:
  LineMatchType(Symbol<RI> itemId, int count, double pay) : itemID(std::move(itemId)), matchCount(count), payOut(pay) {}

  std::string Key() const override { return MatchKey(itemID.get(), matchCount); }
  double PayOut() const override { return payOut; }

  Symbol<RI> itemID;
  int matchCount;
  double payOut;
};

template <class RI>
class ISlotsPayLine;

/// One win and the cells that made it.
template <class RI>
class IMatchResult {
 public:
  virtual ~IMatchResult() = default;
  virtual std::string Key() const = 0;
  /// Null for a win that no match type describes.
  virtual MatchTypePtr MatchType() const = 0;
  virtual double PayOut() const = 0;
  virtual const Cells<RI>& Items() const = 0;
};

template <class RI>
using MatchResultPtr = std::shared_ptr<const IMatchResult<RI>>;

/// A win on one pay line.
template <class RI>
class LineMatchResult : public IMatchResult<RI> {
 public:
  LineMatchResult(MatchTypePtr matchType, Cells<RI> items, std::shared_ptr<const ISlotsPayLine<RI>> line)
      : payOut(matchType->PayOut()),
        PayLine(std::move(line)),
        matchType_(std::move(matchType)),
        items_(std::move(items)) {}
  /// All the line's cells, and no match type.
  LineMatchResult(std::shared_ptr<const ISlotsPayLine<RI>> line, double pay)
      : payOut(pay), PayLine(std::move(line)), items_(PayLine->Items()) {}

  std::string Key() const override { return key; }
  MatchTypePtr MatchType() const override { return matchType_; }
  double PayOut() const override { return payOut; }
  const Cells<RI>& Items() const override { return items_; }

  /// Empty unless a game sets it.
  std::string key;
  double payOut;
  std::shared_ptr<const ISlotsPayLine<RI>> PayLine;

 private:
  MatchTypePtr matchType_;
  Cells<RI> items_;
};

/// A win of a set of cells anywhere on the grid.
template <class RI>
class ItemMatchResult : public IMatchResult<RI> {
 public:
  ItemMatchResult(std::string resultKey, double pay, Cells<RI> items)
      : key(std::move(resultKey)), payOut(pay), items_(std::move(items)) {}
  ItemMatchResult(MatchTypePtr matchType, Cells<RI> items)
      : payOut(matchType->PayOut()), matchType_(std::move(matchType)), items_(std::move(items)) {}

  std::string Key() const override { return key; }
  MatchTypePtr MatchType() const override { return matchType_; }
  double PayOut() const override { return payOut; }
  const Cells<RI>& Items() const override { return items_; }

  std::string key;
  double payOut;

 private:
  MatchTypePtr matchType_;
  Cells<RI> items_;
};

}  // namespace tindlewick
