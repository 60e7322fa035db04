/*
 * Registers the data layer's one component, `PlayFabHandler`, with the engine.
 */
#include "data/DataComponents.h"

#include "data/cloud/PlayFabHandler.h"
#include "engine/templates/Register.h"

namespace tindlewick {

void RegisterDataComponents() { RegisterComponents<PlayFabHandler>(); }

}  // namespace tindlewick
