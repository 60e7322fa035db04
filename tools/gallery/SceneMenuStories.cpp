/*
 * Photographs the scene front end outside a round: the start screen, the menu of machines, and the
 * popups reached from the menu and from a table. Most stories begin with StartAtTheMenu; those
 * that need a cloud record or service in place from the beginning call Shoot::Start themselves and
 * set it up in `prepare`. From there the stories tap nodes by path and pause for the screen to
 * settle. Popups are closed in the order they cover each other, since the next tap is meant for
 * what lies beneath.
 */
#include "Story.h"
#include "data/PlayerPrefKeys.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/offers/CoinGift.h"
#include "scenes/offers/PackHandler.h"
#include "scenes/popups/TablePopups.h"
#include "scenes/popups/UIPackPopup.h"
#include "support/ScriptedCloud.h"

namespace tindlewick {
namespace {

const Story kSceneStart("scene-start", [](Shoot& shoot) {
  Driver& app = shoot.Start({.scene = std::string(Scenes::kStart)});
  app.Wait(0.5);
  shoot.Take("scene-start");
});

const Story kSceneConflict("scene-conflict", [](Shoot& shoot) {
  Driver& app = shoot.Start({.scene = std::string(Scenes::kStart), .prepare = [] {
                               // Sets up two saves that disagree: the cloud has 987654321012
                               // coins, the device 200000 with a time about ten hours later. Both
                               // must exist before the front end starts and compares them, which
                               // is why this runs in `prepare`.
                               Engine::I().GetDesktop().simulatedNetwork = Reachability::LocalArea;
                               ScriptedCloud::PlugIn().record = {
                                   {{"data", "coins§987654321012#"}, {"LAST_TIME_SAVED", "2025-03-02 21:45:00"}}, 7};
                               Engine::I().Stored().SetString(PlayerPrefKeys::Coins, "200000");
                               Engine::I().Stored().SetString("LAST_TIME_SAVED", "2025-03-03 08:00:00");
                             }});
  app.WaitFor("SyncConflictPopup");
  app.Wait(0.5);
  shoot.Take("scene-conflict");
});

/// Starts the scene front end and taps through the start screen to the menu of machines.
Driver& StartAtTheMenu(Shoot& shoot) {
  // The driver belongs to `shoot`, and the next Start replaces it, so the reference returned here
  // is good only until then.
  Driver& app = shoot.Start({.scene = std::string(Scenes::kStart)});
  app.Wait(0.2);
  app.Tap("StartScreen/Start");
  app.Wait(0.5);
  return app;
}

const Story kSceneMenu("scene-menu", [](Shoot& shoot) {
  Driver& app = StartAtTheMenu(shoot);
  shoot.Take("scene-menu-single");
  // Done after the first picture, so that only the second can show the gift as taken and the
  // expert pack as active.
  CoinGift::GetInstance().ReceiveGift();
  PackHandler::ActivateExpertPack();
  app.Tap("Tabs/Multi");
  app.Wait(0.3);
  app.Tap("Machines/Multi/Content/PTDeucesWild/Logo");
  app.Wait(0.5);
  shoot.Take("scene-menu-multi");
});

// The foot of the list, where the tiles lie that lead to the shop, the offerwall and the web.
const Story kSceneMenuEnd("scene-menu-end", [](Shoot& shoot) {
  Driver& app = StartAtTheMenu(shoot);
  for (const char* tab : {"Single", "Multi"}) {
    app.Tap(std::string("Tabs/") + tab);
    // Turns the wheel far enough to reach the foot of the list, then waits for the scrolling to
    // come to rest. The tab's name serves for its button, its list and its picture alike.
    app.Wheel(MiddleOf(app.Find(std::string("Machines/") + tab)), Vec2(0, -60));
    app.Wait(1.5);
    shoot.Take(std::string("scene-menu-end-") + tab);
  }
});

// Logged in at the start: the invite takes the place of the login and its hint.
const Story kSceneMenuInvite("scene-menu-invite", [](Shoot& shoot) {
  Driver& app = shoot.Start({.scene = std::string(Scenes::kStart), .prepare = [] { ScriptedCloud::PlugIn(); }});
  // Waits for the button itself instead of a fixed time, as the start now includes the login.
  app.WaitFor("StartScreen/Start");
  app.Tap("StartScreen/Start");
  app.Wait(0.5);
  shoot.Take("scene-menu-invite");
});

// Without a browser and without a cloud service: the web tile's page, and the login.
const Story kSceneNotice("scene-notice", [](Shoot& shoot) {
  Driver& app = StartAtTheMenu(shoot);
  // Must come before the tap on the tile below, which tries to open a web page. No ScriptedCloud
  // is plugged in, so the login further down ends in a notice too.
  app.opensAddresses = false;
  app.Wheel(MiddleOf(app.Find("Machines/Single")), Vec2(0, -60));
  app.Wait(1.5);
  app.Tap("Machines/Single/Content/SD/Logo");
  app.Wait(0.7);
  shoot.Take("scene-notice-not-opened");
  // The notice lies over the menu and has to go before the login can be tapped.
  app.Tap("UINoticePopup/Content/Ok");
  app.Tap("Social/Login");
  app.Wait(0.7);
  shoot.Take("scene-notice-login");
});

const Story kSceneOptions("scene-options", [](Shoot& shoot) {
  Driver& app = StartAtTheMenu(shoot);
  app.Tap("TopBar/Options");
  app.Wait(0.5);
  shoot.Take("scene-options");
});

template <class Popup>
Popup& Hidden() {
  // Reaches a popup that is not open, to show it without the events that normally bring it up. The
  // `at` throws if the scene has no such popup, which ends the story at the cause.
  return *World::I().FindComponents<Popup>(true).at(0);
}

const Story kSceneShop("scene-shop", [](Shoot& shoot) {
  Driver& app = StartAtTheMenu(shoot);
  app.Tap("TopBar/Bonus");
  app.Wait(0.5);
  shoot.Take("scene-shop");
  // The packs are activated while the shop is open. Closing and reopening it below gives a picture
  // of a shop that opened with both already active.
  PackHandler::ActivateStarterPack();
  PackHandler::ActivateExpertPack();
  app.Tap("UIShopPopup/Content/Collect");
  app.Tap("UIShopPopup/Content/Close");
  app.Tap("TopBar/Bonus");
  app.Wait(0.5);
  shoot.Take("scene-shop-two-packs");
  app.Tap("UIShopPopup/Content/Packs/Multi/Expert");
  app.Wait(0.5);
  shoot.Take("scene-coins-received");
  // Two popups are open by now, the coins received over the shop, so they are closed from the top
  // down.
  app.Tap("UIGotCoinsPopup/Content/Collect");
  app.Tap("UIShopPopup/Content/Close");
  Hidden<UIPackPopup>().Show("expertPackStartDate", {});
  app.Wait(0.5);
  shoot.Take("scene-pack-offer");
});

const Story kSceneTablePopups("scene-table-popups", [](Shoot& shoot) {
  Driver& app = StartAtTheMenu(shoot);
  app.Tap("Machines/Single/Content/PTJacksOrBetter/Logo");
  // A first start finds the gift ready.
  app.WaitFor("UIBonusPopup");
  app.Wait(0.5);
  shoot.Take("scene-bonus");
  app.Tap("UIBonusPopup/Content/Close");
  // The balance is written straight into GameCore to bring on each popup: 30 coins for the
  // credits, and further down 3, too few for the deal, which then opens UINoCreditsPopup instead.
  GameCore::coins = 30;
  app.Tap("Buttons/Credits");
  app.Wait(0.5);
  shoot.Take("scene-credits");
  app.Tap("UICreditsPopup/Content/Close");
  GameCore::coins = 3;
  app.Tap("Deal/Button");
  app.Wait(0.5);
  shoot.Take("scene-no-credits");
  app.Tap("UINoCreditsPopup/Content/Close");
  Hidden<UIRateUsPopup>().Show();
  app.Wait(0.5);
  shoot.Take("scene-rate-us");
});

}  // namespace
}  // namespace tindlewick
