#include "data/player/PlayerGD.h"

#include <string>

#include "helpers/Json.h"
#include "helpers/MathHelper.h"

namespace tindlewick {

void PlayerGD::save() {
  Version = MathHelper::SaturatingAdd(Version, 1);
  PlayerDataBase::save();
}

void PlayerGD::CheckStored() const {
  if (CoinCount < 0)
    throw JsonError("CoinCount: expected a balance of no less than 0, found " + std::to_string(CoinCount));
}

}  // namespace tindlewick
