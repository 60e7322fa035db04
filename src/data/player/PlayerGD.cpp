#include "data/player/PlayerGD.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "helpers/MathHelper.h"

namespace tindlewick {

void PlayerGD::save() {
  Version = MathHelper::SaturatingAdd(Version, 1);
  PlayerDataBase::save();
}

void PlayerGD::init() {
  PlayerDataBase::init();
  if (UnsettledCoins == 0) return;
  Log::Info("settling " + std::to_string(UnsettledCoins) + " coins that the last round had decided");
  CoinCount = std::max<std::int64_t>(MathHelper::SaturatingAdd(CoinCount, std::exchange(UnsettledCoins, 0)), 0);
}

std::optional<std::string> PlayerGD::MendStored() {
  if (IsBalanceInRange(CoinCount)) return std::nullopt;
  const std::int64_t found = std::exchange(CoinCount, kNewPlayerCoins);
  return fmt::format("CoinCount: expected a balance of no less than 0, found {}; the record goes on with {}", found,
                     CoinCount);
}

}  // namespace tindlewick
