#pragma once

#include <cstdint>

namespace tindlewick {

/// Counts a win into a table's texts, a credit each 0.05 s and never more than one a frame. The balance holds the
/// whole win as soon as it is paid: the ticker only says how much of it the texts show yet, and a button collects the
/// rest at once. The tables take it as a base, so that its fields keep their names on them.
struct WinTicker {
  static constexpr float kTickSeconds = 0.05f;

  /// Starts on a win of `amount` coins, `perCredit` of which make a credit; the first credit counts in the next frame.
  /// What an earlier win had left uncounted is dropped, so collect that first.
  void StartTicker(std::int64_t amount, std::int64_t perCredit);
  /// A frame of `delta` seconds: whether it counted a credit.
  bool TickerCounts(float delta);
  void CollectTicker() { justWonCredits = 0; }
  bool IsTicking() const { return justWonCredits > 0; }
  /// The coins of the win that the texts do not show yet.
  std::int64_t UncountedCoins(std::int64_t perCredit) const;
  /// The credits of the win that they show.
  std::int64_t CountedCredits(std::int64_t perCredit) const { return justWonCoins / perCredit - justWonCredits; }

  /// The win being counted, in coins. It stays when the count is done: it is the stake that a double-up offers.
  std::int64_t justWonCoins = 0;
  /// Its credits that are not counted yet.
  std::int64_t justWonCredits = 0;
  /// Seconds until the next credit.
  float coinTickerTimeCounter = 0;
};

}  // namespace tindlewick
