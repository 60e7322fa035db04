/*
 * Registers the spinner, lobby and grid components of the slot machines in one call; a new one
 * must join this list to be registered here.
 */
#include "slots/SlotsComponents.h"

#include "engine/templates/Register.h"
#include "slots/grid/DragFixCountGrid.h"
#include "slots/lobby/SlotsLevelMapUICtrl.h"
#include "slots/lobby/SlotsTopBarUI.h"
#include "slots/spinners/SlotsDropSpinner.h"

namespace tindlewick {

void RegisterSlotsComponents() {
  RegisterComponents<SlotReelSpinner, SlotsDropSpinner, Spinner, SlotsTopBarUI, SlotsLevelMapUICtrl,
                     DragFixCountGrid>();
}

}  // namespace tindlewick
