#include "poker/PokerComponents.h"

#include "engine/templates/Register.h"
#include "poker/selftest/AITester.h"

namespace tindlewick {

void RegisterPokerComponents() { RegisterComponents<AITester>(); }

}  // namespace tindlewick
