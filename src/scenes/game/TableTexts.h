#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scenes/game/WinTicker.h"

namespace tindlewick {

/// The texts of a table's bar and of its credit button, from the balance, the coins of a credit, the bet and the
/// ticker. The cash and the credits leave out what the ticker has still to count in, which the balance holds already.
struct TableTexts {
  static TableTexts Of(std::int64_t coins, std::int64_t perCredit, int betNumber, const WinTicker& ticker);

  std::string bet;
  std::string cash;
  std::string credits;
  std::string creditValue;
  /// The credits of the win counted so far; none while no win is being paid, when the text keeps what it shows.
  std::optional<std::string> win;
};

}  // namespace tindlewick
