/*
 * Drives the running game through the shop and its coin popups. Taps go to nodes by path, the
 * test's own clock is moved forward by hand, and results are read from labels, the balance, and
 * the scripted ads and analytics, which `prepare` plugs in before the start scene runs. A tap can
 * change the balance at once, while labels and follow-up popups may need another Step, so the
 * order of steps and expectations matters. A new player holds 2000 coins, and 100 coins are
 * written as one dollar.
 */
#include <gmock/gmock.h>

#include "data/CoinBalance.h"
#include "engine/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/offers/PackHandler.h"
#include "scenes/popups/UIGotCoinsPopup.h"
#include "scenes/popups/UIPackPopup.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/ScenesGame.h"
#include "support/ScriptedAds.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

using namespace std::chrono_literals;

TEST(Shop, TheGiftIsCollectedOnceEveryFourHours) {
  Driver app({.scene = std::string(Scenes::kStart), .prepare = [] {
                ScriptedAnalytics::PlugIn();
                ConsentToTracking();
              }});
  EnterTheMenu(app);
  app.Tap("TopBar/Bonus");
  EXPECT_EQ(TextOf(app, "UIShopPopup/Content/Collect/Label"), "COLLECT 500 COINS");
  app.Tap("UIShopPopup/Content/Collect");
  // The balance and the label tell of the gift once it is on disk.
  EXPECT_EQ(CoinBalance::Get(), 2500);
  EXPECT_EQ(TextOf(app, "TopBar/Cash/Label"), "$20.00");
  EXPECT_EQ(TextOf(app, "UIShopPopup/Content/Collect/Label"), "COLLECT 500 COINS");
  // The texts lag behind the balance: the tap has already made it 2500, yet the bar turns to
  // $25.00 and the button to its countdown only with this step.
  app.Step();
  EXPECT_EQ(TextOf(app, "TopBar/Cash/Label"), "$25.00");
  EXPECT_EQ(ScriptedAnalytics::I().Count("BONUS_COLLECTED"), 1);
  EXPECT_EQ(TextOf(app, "UIShopPopup/Content/Collect/Label"), "NEXT BONUS:\n4h 00m 00s");

  // Four hours are 14,400 seconds. One second short of that, a tap on the same button pays nothing
  // and the balance stays at 2500; once the last second has passed, the next tap makes it 3000.
  app.clock.Advance(14'399s);
  app.Tap("UIShopPopup/Content/Collect");
  EXPECT_EQ(TextOf(app, "UIShopPopup/Content/Collect/Label"), "NEXT BONUS:\n0h 00m 01s");
  EXPECT_EQ(CoinBalance::Get(), 2500);
  app.clock.Advance(1s);
  app.Step();
  EXPECT_EQ(TextOf(app, "UIShopPopup/Content/Collect/Label"), "COLLECT 500 COINS");
  app.Tap("UIShopPopup/Content/Collect");
  EXPECT_EQ(CoinBalance::Get(), 3000);
  app.PressBack();
  EXPECT_FALSE(app.Sees("UIShopPopup"));
}

// A single running pack appears under Packs/Single, and two running together appear under
// Packs/Multi. The Highroller buttons are looked up as well, although no case activates that pack,
// to show that they stay hidden.
TEST(Shop, ShowsTheRunningPacksAndGrantsThem) {
  Driver app({.scene = std::string(Scenes::kStart)});
  EnterTheMenu(app);
  struct Case {
    std::vector<void (*)()> activate;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{}, {}},
      {{PackHandler::ActivateExpertPack}, {"Packs/Single/Expert"}},
      {{PackHandler::ActivateStarterPack}, {"Packs/Multi/Starter", "Packs/Multi/Expert"}},
  };
  // The cases build on each other in one app, so their order matters: nothing ends a pack between
  // them. The last case activates only the Starter pack but expects two buttons, because the
  // Expert pack is still running from the case before.
  for (const Case& test : cases) {
    for (const auto activate : test.activate) activate();
    app.Tap("TopBar/Bonus");
    for (const char* button : {"Packs/Single/Starter", "Packs/Single/Expert", "Packs/Single/Highroller",
                               "Packs/Multi/Starter", "Packs/Multi/Expert", "Packs/Multi/Highroller"}) {
      EXPECT_EQ(app.Sees("UIShopPopup/Content/" + std::string(button)),
                std::ranges::find(test.shown, button) != test.shown.end())
          << button;
    }
    app.Tap("UIShopPopup/Content/Close");
  }

  // A round balance makes the grant easy to read off: 1000 + 115,000 = 116,000. The stored setting
  // is read here as text, not through CoinBalance, so this also covers what gets saved.
  CoinBalance::Set(1000);
  app.Tap("TopBar/Bonus");
  app.Tap("UIShopPopup/Content/Packs/Multi/Expert");
  app.Step();
  EXPECT_EQ(Engine::I().Stored().GetString("coins"), "116000");
  EXPECT_EQ(TextOf(app, "UIGotCoinsPopup/Content/Received"), "You just received 115,000 Coins ($1,150.00).");
  // Taking the offer does not end it; the pack still counts as active after its coins were
  // granted.
  EXPECT_TRUE(PackHandler::IsExpertPackActive());
  app.Tap("UIGotCoinsPopup/Content/Collect");
  EXPECT_FALSE(app.Sees("UIGotCoinsPopup"));
}

// Show does not pay anything here. The balance must already include the coins when the popup
// opens, since the old balance is worked out backwards: 12,000 - 10,000 = 2,000.
TEST(Shop, TheCoinsReceivedPopupShowsBothBalances) {
  Driver app({.scene = std::string(Scenes::kStart)});
  EnterTheMenu(app);
  CoinBalance::Set(12'000);
  Hidden<UIGotCoinsPopup>().Show(10'000, false);
  app.Step();
  EXPECT_EQ(TextOf(app, "UIGotCoinsPopup/Content/Received"), "You just received 10,000 Coins ($100.00).");
  EXPECT_EQ(TextOf(app, "UIGotCoinsPopup/Content/Balance"),
            "Old Balance: 2,000 Coins ($20.00)\nNew Balance: 12,000 Coins ($120.00)");
  EXPECT_THAT(app.sounds, testing::Contains("win3"));
}

TEST(Shop, OnePressOfTheBackKeyClosesOnePopupAtATable) {
  Driver app(ScenesGame::Table());
  app.Tap("Buttons/BuyCoins");
  app.Tap("UIShopPopup/Content/Packages/ItemButton1");
  app.Step();
  // The shop is still open beneath this popup, so there are two popups that one press could close
  // by mistake.
  ASSERT_TRUE(app.Sees("UIGotCoinsPopup"));
  // Held down for a while, the key still counts as one press.
  Engine::I().Inject({InputEvent::Kind::BackDown});
  app.Step(5);
  Engine::I().Inject({InputEvent::Kind::BackUp});
  app.Step();
  EXPECT_FALSE(app.Sees("UIGotCoinsPopup"));
  EXPECT_TRUE(app.Sees("UIShopPopup"));
  app.PressBack();
  EXPECT_FALSE(app.Sees("UIShopPopup"));

  // A popup that the table does not know of keeps the press from the menu button all the same.
  Hidden<UIGotCoinsPopup>().Show(500, false);
  app.Step();
  app.PressBack();
  // A scene change shows up within two steps, as the next press proves, so waiting the same time
  // here makes sure that this press did not also reach the menu button.
  app.Step(2);
  EXPECT_FALSE(app.Sees("UIGotCoinsPopup"));
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kGame);
  app.PressBack();
  app.Step(2);
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kModeSelection);
}

// The offer runs for 48 hours, or 172,800 seconds. With 100 seconds gone before the popup opens,
// 172,700 are left, which is 47h 58m 20s. Accepting it adds 10,000 coins to the 2000 of a new
// player and closes the offer; the coins-received popup follows a step later.
TEST(Shop, APackOfferCountsDownAndGrantsItsCoins) {
  Driver app({.scene = std::string(Scenes::kStart)});
  EnterTheMenu(app);
  PackHandler::ActivateStarterPack();
  app.clock.Advance(100s);
  Hidden<UIPackPopup>().Show("starterPackStartDate", {});
  app.Step();
  EXPECT_EQ(TextOf(app, "UIPackPopup/Content/Headline"), "STARTER PACK");
  EXPECT_EQ(TextOf(app, "UIPackPopup/Content/Coins"), "10,000 COINS");
  EXPECT_EQ(TextOf(app, "UIPackPopup/Content/Timer/Label"), "47h 58m 20s");
  app.Tap("UIPackPopup/Content/Go");
  EXPECT_FALSE(app.Sees("UIPackPopup"));
  EXPECT_EQ(CoinBalance::Get(), 12'000);
  app.Step();
  EXPECT_TRUE(app.Sees("UIGotCoinsPopup"));
}

// With the Pending supply a video stays in loading until FinishLoads is called, which gives the
// test time to press back while the shop is busy. Both rounds run in the same app, so the total of
// 2050 proves two things: the watched video paid 50 coins, and the one closed early paid none.
TEST(Shop, AVideoPaysFiftyCoinsOnlyWhenWatchedToTheEnd) {
  Driver app(
      {.scene = std::string(Scenes::kStart), .prepare = [] { ScriptedAds::PlugIn(ScriptedAds::Supply::Pending); }});
  EnterTheMenu(app);
  app.Tap("TopBar/Bonus");
  for (const bool watched : {true, false}) {
    app.Tap("UIShopPopup/Content/Video");
    EXPECT_TRUE(app.Sees("UIShopPopup/Busy"));
    // Until the video has opened, the shop stays.
    app.PressBack();
    EXPECT_TRUE(app.Sees("UIShopPopup"));
    ScriptedAds::I().FinishLoads();
    app.WaitUntil([] { return ScriptedAds::I().IsShowing(); });
    app.Step();
    EXPECT_FALSE(app.Sees("UIShopPopup/Busy"));
    // The reward has to come before the close, as the ad is over after that. The second round
    // skips it and only closes.
    if (watched) ScriptedAds::I().Reward();
    ScriptedAds::I().Close();
    app.Step(2);
  }
  EXPECT_EQ(CoinBalance::Get(), 2050);
  EXPECT_EQ(TextOf(app, "TopBar/Cash/Label"), "$20.50");
  app.Tap("UIShopPopup/Content/Close");
  EXPECT_FALSE(app.Sees("UIShopPopup"));
}

}  // namespace
}  // namespace tindlewick

namespace tindlewick {
namespace {

TEST(Shop, WithoutAnyVideoTheShopCanStillBeClosed) {
  for (const auto supply : {ScriptedAds::Supply::Missing, ScriptedAds::Supply::Failing}) {
    // Each supply runs in a process of its own, so that the ads plugged in for the first cannot
    // carry over to the second.
    InOwnProcess([&] {
      Driver app({.scene = std::string(Scenes::kStart), .prepare = [&] { ScriptedAds::PlugIn(supply); }});
      EnterTheMenu(app);
      app.Tap("TopBar/Bonus");
      app.Tap("UIShopPopup/Content/Video");
      // Missing and failing videos both have to end the busy state without help from the player.
      // If it stayed, this wait would not finish and the shop could not be closed below.
      app.WaitUntil([&] { return !app.Sees("UIShopPopup/Busy"); });
      EXPECT_EQ(CoinBalance::Get(), 2000);
      app.Tap("UIShopPopup/Content/Close");
      EXPECT_FALSE(app.Sees("UIShopPopup"));
    });
  }
}

}  // namespace
}  // namespace tindlewick
