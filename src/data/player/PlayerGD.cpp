#include "data/player/PlayerGD.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "helpers/Json.h"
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

void PlayerGD::CheckStored() const {
  if (CoinCount < 0)
    throw JsonError("CoinCount: expected a balance of no less than 0, found " + std::to_string(CoinCount));
}

}  // namespace tindlewick
