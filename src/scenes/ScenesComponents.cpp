/*
 * Registers the component types of the scene-based screens with the engine's templates: tables,
 * cards, paytables, menus and popups, in calls that differ only in the types they list.
 */
#include "scenes/ScenesComponents.h"

#include "engine/templates/Register.h"
#include "scenes/SaveNotice.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "scenes/game/GamePaytable.h"
#include "scenes/game/PaytablePopup.h"
#include "scenes/game/UICard.h"
#include "scenes/game/UICardFaces.h"
#include "scenes/game/UICardMH.h"
#include "scenes/game/UICardTrainer.h"
#include "scenes/game/UIDebugPopup.h"
#include "scenes/game/UIHand.h"
#include "scenes/game/UIPaytable.h"
#include "scenes/game/UIPaytableModule.h"
#include "scenes/game/UIPaytableRow.h"
#include "scenes/game/UITrainer.h"
#include "scenes/menus/ModeSelection.h"
#include "scenes/menus/ModeSelectionButton.h"
#include "scenes/menus/MultiSelectButton.h"
#include "scenes/menus/StartScreen.h"
#include "scenes/popups/SyncConflictPopup.h"
#include "scenes/popups/TablePopups.h"
#include "scenes/popups/UIGotCoinsPopup.h"
#include "scenes/popups/UIMessage.h"
#include "scenes/popups/UINoticePopup.h"
#include "scenes/popups/UIOptionPopup.h"
#include "scenes/popups/UIPackPopup.h"
#include "scenes/popups/UIShopPopup.h"

namespace tindlewick {

void RegisterScenesComponents() {
  // A component that a template or scene is to use must be named in one of these lists. The types
  // are template arguments, so the header that declares each of them has to be included above.
  RegisterComponents<GameCore, GameCoreMulti>();
  RegisterComponents<UICard, UICardFaces, UICardMH, UICardTrainer, UIHand>();
  RegisterComponents<UIPaytable, UIPaytableRow, UIPaytableModule, GamePaytable, PaytablePopup>();
  RegisterComponents<UITrainer, UIDebugPopup, UIMessage, SaveNotice>();
  RegisterComponents<StartScreen, ModeSelection, ModeSelectionButton, MultiSelectButton>();
  // PackModule has no include under its own name; its declaration comes in with one of the other
  // headers.
  RegisterComponents<SyncConflictPopup, UIGotCoinsPopup, UIPackPopup, PackModule, UIShopPopup, UIOptionPopup>();
  RegisterComponents<UICreditsPopup, UINoCreditsPopup, UIBonusPopup, UIRateUsPopup, UINoticePopup>();
}

}  // namespace tindlewick
