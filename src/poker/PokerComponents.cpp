/*
 * Registers this library's components in one call, so a new component type must be added here.
 */
#include "poker/PokerComponents.h"

#include "engine/templates/Register.h"
#include "poker/views/TexasPukerCtrl.h"
#include "rulebook/selftest/AITester.h"

namespace tindlewick {

void RegisterPokerComponents() { RegisterComponents<AITester, PokerCtrl, TexasPukerCtrl>(); }

}  // namespace tindlewick
