#include "data/player/PlayerGD.h"

#include <string>
#include <utility>

#include "helpers/Json.h"
#include "helpers/MathHelper.h"

namespace tindlewick {

void PlayerGD::save() {
  Version = MathHelper::SaturatingAdd(Version, 1);
  PlayerDataBase::save();
}

void PlayerGD::EndInit() {
  HaveThemes.insert(kFreeThemes);
  CoinCount = MathHelper::SaturatingAdd(CoinCount, std::exchange(UnsettledCoins, 0));
}

void PlayerGD::CheckStored() const {
  if (CoinCount < 0)
    throw JsonError("CoinCount: expected a balance of no less than 0, found " + std::to_string(CoinCount));
}

}  // namespace tindlewick
