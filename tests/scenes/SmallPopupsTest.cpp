#include <gmock/gmock.h>

#include "data/CoinBalance.h"
#include "data/PlayerPrefKeys.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "scenes/CreditText.h"
#include "scenes/game/GameCore.h"
#include "scenes/popups/TablePopups.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/ScenesGame.h"
#include "support/ScriptedSdks.h"

namespace tindlewick {
namespace {

/// From a first start through the menu to the Jacks or Better table, as a player comes.
void ToTheTable(Driver& app) {
  app.Step();
  app.Tap("StartScreen/Start");
  app.WaitUntil([] { return Engine::I().SceneName() == "modeSelection"; });
  app.Step();
  app.Tap("Machines/Single/Content/PTJacksOrBetter/Logo");
  app.WaitUntil([] { return Engine::I().SceneName() == "game"; });
  // A first start finds the gift ready, and the table says so.
  app.WaitFor("UIBonusPopup");
  app.Tap("UIBonusPopup/Content/Close");
}

template <class Popup>
Popup& Hidden() {
  return *World::I().FindComponents<Popup>(true).at(0);
}

TEST(SmallPopups, ACreditIsWrittenShort) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "1¢"},        {99, "99¢"},         {100, "$1"},          {150, "$1"},         {99'999, "$999"},
      {100'000, "$1k"}, {2'500'000, "$25k"}, {100'000'000, "$1M"}, {500'000'000, "$5M"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(CreditValueText(coins), text);
}

TEST(SmallPopups, TheCreditChoiceOffersWhatTheBalanceCovers) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 0, [] { GameCore::coins = 7; }));
  app.Tap("Buttons/Credits");
  EXPECT_EQ(app.TextOf("UICreditsPopup/Content/Current/Value"), "5¢");
  std::vector<bool> usable;
  for (const char* value : {"V1", "V5", "V25"}) {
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
    InOwnProcess([&] {
      Driver app({.scene = "start", .prepare = [] {
                    ScriptedAnalytics::PlugIn();
                    ConsentToTracking();
                  }});
      ToTheTable(app);
      Hidden<UIRateUsPopup>().Show();
      app.Step();
      EXPECT_EQ(app.TextOf("UIRateUsPopup/Content/Buttons/No/Label"), "NOT REALLY");
      for (const std::string& tap : test.taps) app.Tap("UIRateUsPopup/Content/Buttons/" + tap);
      EXPECT_FALSE(app.Sees("UIRateUsPopup"));
      EXPECT_EQ(ScriptedAnalytics::I().Count("REVIEW_ENJOYING_YES"), test.yes);
      EXPECT_EQ(ScriptedAnalytics::I().Count("REVIEW_ENJOYING_NOT_REALLY"), test.notReally);
      EXPECT_EQ(app.openedAddresses.size(), test.opensStore ? 1u : 0u);
    });
  }
}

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

}  // namespace
}  // namespace tindlewick
