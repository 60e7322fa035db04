#pragma once

#include <memory>
#include <vector>

#include "slots/engine/ReelItem.h"

namespace tindlewick {

/// One cell of the grid. The engine's reels own the cells and every spin only changes their symbols, so pay lines and
/// results that point at them always show the grid as it is now. As a pattern, a reel or row of -1 means any.
template <class RI>
struct MatchItem {
  MatchItem() = default;
  MatchItem(int reelIndex, int rowIndex) : ReelIndex(reelIndex), RowIndex(rowIndex) {}

  void SetPos(int reelIndex, int rowIndex) {
    ReelIndex = reelIndex;
    RowIndex = rowIndex;
  }
  void SetId(Symbol<RI> id) { Id = std::move(id); }

  /// Null until the cell's reel first spins.
  Symbol<RI> Id;
  int ReelIndex = 0;
  int RowIndex = 0;
};

template <class RI>
using Cell = std::shared_ptr<MatchItem<RI>>;
template <class RI>
using Cells = std::vector<Cell<RI>>;

}  // namespace tindlewick
