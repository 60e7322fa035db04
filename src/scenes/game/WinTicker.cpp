#include "scenes/game/WinTicker.h"

#include "helpers/MathHelper.h"

namespace tindlewick {

void WinTicker::StartTicker(std::int64_t amount, std::int64_t perCredit) {
  justWonCoins = amount;
  justWonCredits = amount / perCredit;
  coinTickerTimeCounter = 0;
}

bool WinTicker::TickerCounts(float delta) {
  if (!IsTicking()) return false;
  coinTickerTimeCounter -= delta;
  if (coinTickerTimeCounter > 0) return false;
  // Set, not added: a long frame counts one credit, and the next comes a whole tick later.
  coinTickerTimeCounter = kTickSeconds;
  --justWonCredits;
  return true;
}

std::int64_t WinTicker::UncountedCoins(std::int64_t perCredit) const {
  return MathHelper::SaturatingMultiply(justWonCredits, perCredit);
}

}  // namespace tindlewick
