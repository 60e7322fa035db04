#include "slots/SlotsComponents.h"

#include "engine/templates/Register.h"
#include "slots/spinners/SlotsDropSpinner.h"

namespace tindlewick {

void RegisterSlotsComponents() { RegisterComponents<SlotReelSpinner, SlotsDropSpinner, Spinner>(); }

}  // namespace tindlewick
