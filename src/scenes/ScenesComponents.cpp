#include "scenes/ScenesComponents.h"

#include "engine/templates/Register.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/menus/ModeSelection.h"
#include "scenes/menus/ModeSelectionButton.h"
#include "scenes/menus/MultiSelectButton.h"
#include "scenes/menus/StartScreen.h"
#include "scenes/popups/SyncConflictPopup.h"
#include "scenes/popups/UIGotCoinsPopup.h"
#include "scenes/popups/UIOptionPopup.h"
#include "scenes/popups/UIPackPopup.h"
#include "scenes/popups/UIShopPopup.h"

namespace tindlewick {

void RegisterScenesComponents() {
  RegisterComponents<GameCore, GameCoreMulti, ModeSelection, ModeSelectionButton, MultiSelectButton, StartScreen,
                     SyncConflictPopup, UIGotCoinsPopup, UIPackPopup, PackModule, UIShopPopup, UIOptionPopup>();
}

}  // namespace tindlewick
