#include "slots/SlotsComponents.h"

#include "engine/templates/Register.h"

namespace tindlewick {

void RegisterSlotsComponents() {}

}  // namespace tindlewick
