/*
 * Registers the panel front end's components in five calls, grouped much like the folders of their
 * headers: boot, overlay and lobby first, then table, popups, profile and guide. The types are
 * template arguments, so a new component needs both its include above and a place in one of the
 * lists.
 */
#include "frontend/FrontendComponents.h"

#include "engine/templates/Register.h"
#include "frontend/boot/StartMain.h"
#include "frontend/guide/CoomTouristGuidUICtrl.h"
#include "frontend/guide/CoverControl.h"
#include "frontend/guide/StartTips.h"
#include "frontend/guide/TowardsMiddle.h"
#include "frontend/guide/VideoPukerGameMainToruiGuide.h"
#include "frontend/lobby/FreeBounsCtrl.h"
#include "frontend/lobby/LevelMapCommonLogic.h"
#include "frontend/lobby/VPLevelMapUICtrl.h"
#include "frontend/overlay/TipUIManagerCtrl.h"
#include "frontend/popups/AdEarnUICtrl.h"
#include "frontend/popups/ColorThemeUICtrl.h"
#include "frontend/popups/GameSetUICtrl.h"
#include "frontend/popups/ListChargeUICtrl.h"
#include "frontend/popups/QuitUICtrl.h"
#include "frontend/popups/RateGameUICtrl.h"
#include "frontend/popups/WelcomeUICtrl.h"
#include "frontend/profile/HeadPicSelectUICtrl.h"
#include "frontend/profile/PlayerLeveUpUICtrl.h"
#include "frontend/profile/TopBarCtrl.h"
#include "frontend/table/BetSelectUICtrl.h"
#include "frontend/table/MultiVPGameMainUICtrl.h"
#include "frontend/table/PayOutUICtrl.h"
#include "frontend/table/SingleVPGameMainUICtrl.h"
#include "frontend/table/VideoPokerToolUICtrl.h"

namespace tindlewick {

void RegisterFrontendComponents() {
  RegisterComponents<StartMain, TipUIManagerCtrl, VPLevelMapUICtrl, LevelMapCommonLogic, FreeBounsCtrl>();
  // VPPokerCtrl has no include under its own name and arrives through another header, as do
  // PlayerHeadPicCtrl and some of the guide types; removing an include that looks unrelated can
  // break these lists.
  RegisterComponents<SingleVPGameMainUICtrl, MultiVPGameMainUICtrl, VideoPokerToolUICtrl, VPPokerCtrl, BetSelectUICtrl,
                     PayOutUICtrl>();
  // LoadUICtrl is in none of the lists: ShowLoading has OpenUI add it to the screen in code.
  RegisterComponents<AdEarnUICtrl, ColorThemeUICtrl, GameSetUICtrl, ListChargeUICtrl, QuitUICtrl, RateGameUICtrl,
                     WelcomeUICtrl>();
  RegisterComponents<TopBarCtrl, PlayerHeadPicCtrl, HeadPicSelectUICtrl, PlayerLeveUpUICtrl>();
  RegisterComponents<VideoPukerTouriGuideStartTip, StartTipTouristyUICtrl, CoomTouristGuidUICtrl, ToristAutoFinish,
                     VideoPukerGameMainToruiGuide, CoverControl, TowardsMiddle>();
}

}  // namespace tindlewick
