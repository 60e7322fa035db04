/*
 * Finds wins without pay lines by following matching symbols from the first reel through the next
 * ones, and keeps the paths whose match key the engine knows. DoMatch sets the engine and clears
 * the results that Extend uses, so it has to come first.
 */
#include "slots/engine/Matchers.h"

namespace tindlewick {

std::vector<MatchResultPtr<ReelItem>> NoLineMatcher::DoMatch(ISlotsEngine<ReelItem>& grid,
                                                             const SpinResult<ReelItem>&) {
  engine = &grid;
  matchResults.clear();
  if (grid.Reels().empty()) return {};
  for (const Cell<ReelItem>& cell : grid.Reels()[0]->Items) {
    if (!cell || !cell->Id) continue;
    Path path{cell};
    Extend(path, cell->Id.get());
  }

  std::vector<MatchResultPtr<ReelItem>> wins;
  for (Path& path : matchResults) {
    if (MatchTypePtr type = grid.TryGetMatchType(SlotsCoreTools::GetLineMatchKey<ReelItem>(path))) {
      wins.push_back(std::make_shared<ItemMatchResult<ReelItem>>(std::move(type), std::move(path)));
    }
  }
  return wins;
}

void NoLineMatcher::Extend(Path& path, const ReelItem* symbol) {
  const int next = path.back()->ReelIndex + 1;
  if (next >= std::ssize(engine->Reels())) return matchResults.push_back(path);
  bool extended = false;
  for (const Cell<ReelItem>& cell : engine->Reels()[next]->Items) {
    if (!cell || !symbol->Matches(cell->Id.get())) continue;
    extended = true;
    // Each matching cell branches off its own copy, so two matches on each of two reels make four
    // paths.
    Path longer = path;
    longer.push_back(cell);
    // A wild keeps the symbol sought so far: after A and a wild, the next reel is still compared
    // with A.
    Extend(longer, cell->Id->IsWild ? symbol : cell->Id.get());
  }
  // Only a path that can go no further is kept, so its shorter beginnings don't count as wins too.
  if (!extended) matchResults.push_back(path);
}

}  // namespace tindlewick
