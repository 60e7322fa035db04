#include "poker/PokerComponents.h"

#include "engine/templates/Register.h"
#include "poker/selftest/AITester.h"
#include "poker/views/TexasPukerCtrl.h"

namespace tindlewick {

void RegisterPokerComponents() { RegisterComponents<AITester, PokerCtrl, TexasPukerCtrl>(); }

}  // namespace tindlewick
