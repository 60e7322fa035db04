#include "scenes/ScenesComponents.h"

#include "engine/templates/Register.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"

namespace tindlewick {

void RegisterScenesComponents() { RegisterComponents<GameCore, GameCoreMulti>(); }

}  // namespace tindlewick
