/*
 * Checks the small popups of the table: what they show, which events they send, where their
 * buttons lead and how the back key closes them. Popups are opened either by the table's own
 * buttons or directly through Hidden and ShowPopup, when the game would open them only under
 * certain conditions. After that a Step lets them appear before anything is read or tapped. Tests
 * that depend on a first start walk through the menu with ToTheTable, while the others begin at
 * the table.
 */
#include <gmock/gmock.h>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "rulebook/paytables/Paytables.h"
#include "scenes/CreditText.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/popups/ScenePopup.h"
#include "scenes/popups/TablePopups.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/ScenesGame.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

/// From a first start through the menu to the Jacks or Better table, as a player comes.
void ToTheTable(Driver& app) {
  // Each change of scene is waited for before the next tap, because the buttons of the new scene
  // cannot be found while the old one is still running.
  app.Step();
  app.Tap("StartScreen/Start");
  app.WaitUntil([] { return Engine::I().SceneName() == "modeSelection"; });
  app.Step();
  app.Tap("Machines/Single/Content/PTJacksOrBetter/Logo");
  app.WaitUntil([] { return Engine::I().SceneName() == "game"; });
  // A first start finds the gift ready, and the table says so.
  app.WaitFor("UIBonusPopup");
  // Leaves the table with no popup open, so that callers can go straight to its buttons.
  app.Tap("UIBonusPopup/Content/Close");
}

// Below 100 coins the text is in cents. From there on it is in whole dollars with the rest cut
// off, not rounded: 150 gives $1 and 99,999 gives $999. From 100,000 coins, which are $1,000, it
// counts in thousands, and from 100,000,000 in millions.
TEST(SmallPopups, ACreditIsWrittenShort) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "1¢"},        {99, "99¢"},         {100, "$1"},          {150, "$1"},         {99'999, "$999"},
      {100'000, "$1k"}, {2'500'000, "$25k"}, {100'000'000, "$1M"}, {500'000'000, "$5M"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(CreditValueText(coins), text);
}

// With 7 coins the values 1 and 5 are within reach and 25 is not. The balance is set in the
// table's preparation, so it is in place before the popup works out which buttons can be used.
TEST(SmallPopups, TheCreditChoiceOffersWhatTheBalanceCovers) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 0, [] { GameCore::coins = 7; }));
  app.Tap("Buttons/Credits");
  EXPECT_EQ(app.TextOf("UICreditsPopup/Content/Current/Value"), "5¢");
  std::vector<bool> usable;
  for (const char* value : {"V1", "V5", "V25"}) {
    // Reads the button's own state, since tapping a value would close the popup before the others
    // were looked at.
    usable.push_back(app.Find(std::string("UICreditsPopup/Content/Values/") + value)->Get<Button>()->interactable);
  }
  EXPECT_EQ(usable, (std::vector<bool>{true, true, false}));
  app.Tap("UICreditsPopup/Content/Values/V1");
  EXPECT_FALSE(app.Sees("UICreditsPopup"));
  EXPECT_EQ(Engine::I().Stored().GetInt(PlayerPrefKeys::CoinsPerBet), 1);
}

TEST(SmallPopups, TooFewCoinsLeadToTheShop) {
  Driver app({.scene = "start", .prepare = [] {
                ScriptedAnalytics::PlugIn();
                ConsentToTracking();
              }});
  ToTheTable(app);
  // One coin short of a single credit at 5¢, so the deal is refused and the popup comes instead.
  // The later 504 shows that the shop's gift of 500 is added to these 4 coins, which means that
  // the table and the shop work on the same balance.
  GameCore::coins = 4;
  app.Tap("Deal/Button");
  EXPECT_EQ(ScriptedAnalytics::I().Count("NOT_ENOUGH_CREDITS_POPUP"), 1);
  app.Tap("UINoCreditsPopup/Content/More");
  EXPECT_FALSE(app.Sees("UINoCreditsPopup"));
  app.Tap("UIShopPopup/Content/Collect");
  EXPECT_EQ(CoinBalance::Get(), 504);
  app.Step();
  EXPECT_EQ(app.TextOf("Bar/Cash"), "CASH $5.04");
}

// The first question asks whether the player enjoys the game, and only a Yes leads to the second.
// Just the first answer is counted in the events: Yes followed by No still gives one yes and no
// "not really". The store opens only after two times Yes.
TEST(SmallPopups, TheRatingAsksTwice) {
  struct Case {
    std::vector<std::string> taps;
    int yes, notReally;
    bool opensStore;
  };
  const Case cases[] = {
      {{"No"}, 0, 1, false},
      {{"Yes", "No"}, 1, 0, false},
      {{"Yes", "Yes"}, 1, 0, true},
  };
  for (const Case& test : cases) {
    // The events are counted from the start of the process, so each case needs a fresh one to
    // expect exact numbers.
    InOwnProcess([&] {
      Driver app({.scene = "start", .prepare = [] {
                    ScriptedAnalytics::PlugIn();
                    ConsentToTracking();
                  }});
      ToTheTable(app);
      Hidden<UIRateUsPopup>().Show();
      app.Step();
      EXPECT_EQ(app.TextOf("UIRateUsPopup/Content/Buttons/No/Label"), "NOT REALLY");
      // Both questions use the same node names for their buttons, which is why the same path works
      // for the second tap.
      for (const std::string& tap : test.taps) app.Tap("UIRateUsPopup/Content/Buttons/" + tap);
      EXPECT_FALSE(app.Sees("UIRateUsPopup"));
      EXPECT_EQ(ScriptedAnalytics::I().Count("REVIEW_ENJOYING_YES"), test.yes);
      EXPECT_EQ(ScriptedAnalytics::I().Count("REVIEW_ENJOYING_NOT_REALLY"), test.notReally);
      EXPECT_EQ(app.openedAddresses.size(), test.opensStore ? 1u : 0u);
    });
  }
}

// Collect does not pay the gift itself; it swaps this popup for the shop, where the gift is
// waiting.
TEST(SmallPopups, TheGiftPopupLeadsToTheShop) {
  Driver app(ScenesGame::Table());
  Hidden<UIBonusPopup>().Show();
  app.Step();
  app.Tap("UIBonusPopup/Content/Collect");
  EXPECT_FALSE(app.Sees("UIBonusPopup"));
  EXPECT_TRUE(app.Sees("UIShopPopup"));
  app.PressBack();
  EXPECT_FALSE(app.Sees("UIShopPopup"));
}

/// Shows the popup of the scene that lies on the node of that name.
void ShowPopup(std::string_view name, const std::string& subject = {}) {
  // The search has to take in popups that are not on show, as those are the ones to be opened.
  for (ScenePopup* popup : World::I().FindComponents<ScenePopup>(true)) {
    if (popup->GetNode()->name == name) return subject.empty() ? popup->Show() : popup->ShowFor(subject, {});
  }
  // A misspelt name stops the test here instead of letting it go on with no popup open.
  throw std::runtime_error("no popup " + std::string(name));
}

// The parameter is the number of extra hands handed to ScenesGame::Table. Above 0 the table also
// has the SeePays button and its PaysPopup, which are tested only there.
class PopupsAtEachTable : public testing::TestWithParam<int> {};

TEST_P(PopupsAtEachTable, OnePressOfTheBackKeyClosesTheFrontmostPopupWhicheverItIs) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", GetParam()));
  struct Case {
    std::string popup;
    std::function<void()> open;
    /// What the press opens in its place: the pack offer takes the offer, and the coins-received popup says so.
    std::string then;
  };
  std::vector<Case> cases = {
      {"UICreditsPopup", [&] { app.Tap("Buttons/Credits"); }},
      {"UINoCreditsPopup", [] { ShowPopup("UINoCreditsPopup"); }},
      {"UIBonusPopup", [] { ShowPopup("UIBonusPopup"); }},
      {"UIRateUsPopup", [] { ShowPopup("UIRateUsPopup"); }},
      {"UIOptionPopup", [&] { app.Tap("Buttons/Options"); }},
      {"UIShopPopup", [&] { app.Tap("Buttons/BuyCoins"); }},
      {"UIPackPopup", [] { ShowPopup("UIPackPopup", "starterPackStartDate"); }, "UIGotCoinsPopup"},
      {"UIGotCoinsPopup", [] { ShowPopup("UIGotCoinsPopup"); }},
      {"DebugPopup", [] { ShowPopup("DebugPopup"); }},
  };
  if (GetParam() > 0) cases.insert(cases.begin(), {"PaysPopup", [&] { app.Tap("Buttons/SeePays"); }});
  // Kept as a string of its own, to compare with after each press: a press that got past the popup
  // would have left for the menu.
  const std::string table(Engine::I().SceneName());
  for (const Case& test : cases) {
    SCOPED_TRACE(test.popup);
    test.open();
    app.Step();
    ASSERT_TRUE(app.Sees(test.popup));
    app.PressBack();
    app.Step(2);
    EXPECT_FALSE(app.Sees(test.popup));
    if (!test.then.empty()) {
      EXPECT_TRUE(app.Sees(test.then));
      app.PressBack();
      app.Step(2);
      EXPECT_FALSE(app.Sees(test.then));
    }
    // Stops at the first press that leaves the table, because the remaining cases need its buttons
    // and popups.
    ASSERT_EQ(Engine::I().SceneName(), table);
  }

  // Two popups open: one press closes the upper one only, and the next the one beneath.
  app.Tap(GetParam() > 0 ? "Buttons/SeePays" : "Buttons/Credits");
  const std::string beneath = GetParam() > 0 ? "PaysPopup" : "UICreditsPopup";
  ShowPopup("UIRateUsPopup");
  app.Step();
  app.PressBack();
  app.Step(2);
  EXPECT_FALSE(app.Sees("UIRateUsPopup"));
  EXPECT_TRUE(app.Sees(beneath));
  app.PressBack();
  app.Step(2);
  EXPECT_FALSE(app.Sees(beneath));
  EXPECT_EQ(Engine::I().SceneName(), table);

  // With none open the press reaches the table's menu.
  app.PressBack();
  app.Step(2);
  EXPECT_EQ(Engine::I().SceneName(), "modeSelection");
}

INSTANTIATE_TEST_SUITE_P(Scenes, PopupsAtEachTable, testing::Values(0, 5));

TEST(BackKey, ThePrivacyConsentPopupLiesAboveThePopupsOfATableAndClosesFirst) {
  Driver app({.scene = std::string(Scenes::kStart)});
  app.Step();
  // The table is loaded without the menu, so the hands and the paytable that the menu would have
  // chosen must be set before the load.
  GameCore::multiHands = 0;
  GameCore::CurrentPaytable = Paytables::Create("PTJacksOrBetter");
  Scenes::Load(Scenes::kGame);
  app.Step(3);
  // The coin gift greets the player at the table.
  ASSERT_TRUE(app.Sees("UIBonusPopup"));
  PrivacyConsentHandler::SaveUserConsentState(PrivacyConsentHandler::UserConsentStates::ConsentGivenNo);
  // Opened after the gift popup, so both are on show, and each press may close only one of them.
  PrivacyConsentHandler::instance()->ShowConsentPopup();
  app.Step();
  ASSERT_TRUE(app.Sees("ConsentPopup"));
  app.PressBack();
  app.Step(2);
  EXPECT_FALSE(app.Sees("ConsentPopup"));
  EXPECT_TRUE(app.Sees("UIBonusPopup"));
  app.PressBack();
  app.Step(2);
  EXPECT_FALSE(app.Sees("UIBonusPopup"));
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kGame);
}

}  // namespace
}  // namespace tindlewick
