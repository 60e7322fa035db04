#pragma once

#include <string_view>

/// Which pack the end of a round offers, from the count of plays that the round has brought. The two tables keep the
/// same rule with different edges, side by side here:
/// - every 10000th play offers the high roller's pack, before anything else, on both;
/// - the starter's pack is offered once: from play 200 to 1999 on the single-hand table, at play 200 on the multi-hand
///   one; the expert's once: from play 2000 on the single-hand table, at play 2000 on the multi-hand one. So a player
///   who passes those counts on the multi-hand table is not offered the pack later.
namespace tindlewick::TablePacks {

enum class Edges {
  /// The single-hand table's.
  Ranges,
  /// The multi-hand table's.
  ExactCounts,
};

/// The packs already offered once, as the stored flags say.
struct Seen {
  bool starter = false;
  bool expert = false;
};

/// The key of the pack offered, or empty. The caller stores that the starter's or the expert's has been seen.
std::string_view Offered(int plays, Edges edges, Seen seen);

}  // namespace tindlewick::TablePacks
