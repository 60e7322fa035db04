#include "data/player/PlayerGD.h"

#include "helpers/MathHelper.h"

namespace tindlewick {

void PlayerGD::save() {
  Version = MathHelper::SaturatingAdd(Version, 1);
  PlayerDataBase::save();
}

}  // namespace tindlewick
