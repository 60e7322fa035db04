#pragma once

#include <map>
#include <numeric>
#include <optional>
#include <string>

#include "helpers/CTuple.h"
#include "helpers/RandomHelper.h"
#include "slots/engine/MatchItem.h"

namespace tindlewick {

/// A symbol and its weight in a spin group.
template <class RI>
using WeightedSymbol = CTuple<Symbol<RI>, int>;
template <class RI>
using SpinGroup = std::vector<WeightedSymbol<RI>>;

/// One column of the grid, and the weighted strip from which its cells draw their symbols.
template <class RI>
class Reel {
 public:
  Reel(int index, int count) : Index(index), Count(count), Items(static_cast<std::size_t>(std::max(count, 0))) {}
  virtual ~Reel() = default;

  virtual Cell<RI> GetCell(int row) const { return IsRow(row) ? Items[row] : nullptr; }
  virtual void SetCell(int row, Cell<RI> cell) {
    if (IsRow(row)) Items[row] = std::move(cell);
  }

  /// A key added twice keeps the later list.
  virtual void AddSpinGroup(const std::string& key, SpinGroup<RI> items, bool isSwap) {
    reelItemsGroups[key] = std::move(items);
    if (isSwap) SwapSpinGroup(key);
  }
  /// The strip in use stays until the next swap.
  virtual void RemoveSpinGrop(const std::string& key) { reelItemsGroups.erase(key); }
  /// An unknown key changes nothing.
  virtual void SwapSpinGroup(const std::string& key) {
    const auto group = reelItemsGroups.find(key);
    if (group == reelItemsGroups.end()) return;
    NowSpinGroup = key;
    CanUseItems = group->second;
    BuildRandomReel();
  }
  /// Each symbol as often as its weight over the common divisor of the weights. A weight of 0 or less adds nothing
  /// and has no part in the divisor, so a group of such weights gives an empty strip.
  virtual void BuildRandomReel() {
    randomReelItems.clear();
    const int divisor = std::accumulate(CanUseItems.begin(), CanUseItems.end(), 0, [](int gcd, const auto& entry) {
      return entry.B > 0 ? std::gcd(gcd, entry.B) : gcd;
    });
    for (const auto& [item, weight] : CanUseItems) {
      if (weight > 0) randomReelItems.insert(randomReelItems.end(), static_cast<std::size_t>(weight / divisor), item);
    }
  }
  /// Null for an empty strip.
  virtual Symbol<RI> RandomGetItem() const { return RandomHelper::Get(randomReelItems); }
  /// Gives every cell that is not locked a new symbol; a reel without symbols keeps its cells as they are.
  virtual void SpinReel(const std::vector<std::vector<bool>>& lockMap) {
    if (CanUseItems.empty()) return;
    const std::vector<bool>* locks = Index >= 0 && Index < std::ssize(lockMap) ? &lockMap[Index] : nullptr;
    for (int row = 0; row < Count; ++row) {
      if (locks && row < std::ssize(*locks) && (*locks)[row]) continue;
      if (Items[row]) Items[row]->SetId(RandomGetItem());
    }
  }

  const int Index;
  const int Count;
  /// Row 0 first.
  Cells<RI> Items;
  SpinGroup<RI> CanUseItems;
  std::optional<std::string> NowSpinGroup;
  std::map<std::string, SpinGroup<RI>> reelItemsGroups;
  std::vector<Symbol<RI>> randomReelItems;

 private:
  bool IsRow(int row) const { return row >= 0 && row < Count; }
};

}  // namespace tindlewick
