/*
 * Checks that scenes load, that a scene change goes through within a frame, and that moving
 * between menu and tables does not start the services again. The tests compare the engine's scene
 * name after stepping, and the last one also counts lines in the log.
 */
#include <gmock/gmock.h>

#include "engine/platform/StoredSettings.h"
#include "scenes/Scenes.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

// The parameter is the scene's name, so the test below runs once for each name listed in the
// instantiation.
class EachScene : public testing::TestWithParam<std::string_view> {};

TEST_P(EachScene, LoadsAndRuns) {
  Driver app({.scene = std::string(GetParam())});
  app.Step(3);
  EXPECT_EQ(Engine::I().SceneName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachScene,
                         testing::Values(Scenes::kStart, Scenes::kModeSelection, Scenes::kGame, Scenes::kGameMulti));

TEST(Scenes, LoadMovesOnAtTheEndOfTheFrame) {
  Driver app({.scene = std::string(Scenes::kStart)});
  Scenes::Load(Scenes::kModeSelection);
  app.Step();
  EXPECT_EQ(Engine::I().SceneName(), Scenes::kModeSelection);
}

TEST(Scenes, TheServicesOfTheFirstSceneStartOnceHoweverOftenTheTablesAreVisited) {
  Driver app({.scene = std::string(Scenes::kStart)});
  // The shipped rollout address is empty, so the second offerwall SDK's decision fails and it connects.
  app.WaitInRealTime([] { return Engine::I().Stored().HasKey("IsActiveTapjoyAdSdk_1"); });
  app.Tap("StartScreen/Start");
  app.Step(2);
  // The single-hand table comes twice, so a return to a table already visited is covered too.
  for (const std::string_view table : {Scenes::kGame, Scenes::kGameMulti, Scenes::kGame}) {
    app.Tap(table == Scenes::kGame ? "Tabs/Single" : "Tabs/Multi");
    app.Tap(table == Scenes::kGame ? "Machines/Single/Content/PTJacksOrBetter/Logo"
                                   : "Machines/Multi/Content/PTJacksOrBetter/Logo");
    if (table == Scenes::kGameMulti) {
      // The hand buttons fade in and need this time before one can be tapped.
      app.Wait(0.3);
      app.Tap("Machines/Multi/Content/PTJacksOrBetter/Menu/Hands/Three");
    }
    app.Step(3);
    ASSERT_EQ(Engine::I().SceneName(), table);
    // A second node of this name would mean that a scene load had set up the services again.
    EXPECT_EQ(app.FindAll("SdkHelpers").size(), 1u);
    // The popup does not come up on every visit, but when it does it must be closed before the
    // menu button is tapped.
    if (app.Sees("UIBonusPopup")) app.Tap("UIBonusPopup/Content/Close");
    app.Tap("Buttons/Menu");
    app.WaitUntil([] { return Engine::I().SceneName() == Scenes::kModeSelection; });
    app.Step(2);
  }
  const auto count = [&](std::string_view start) {
    return std::ranges::count_if(app.otherLogLines, [&](const std::string& line) { return line.starts_with(start); });
  };
  // The log covers the whole run, so a start repeated on any visit would raise these counts above
  // 1.
  EXPECT_EQ(count("RequestAdvertisingIdentifierAsync"), 1);
  EXPECT_EQ(count("Tapjoy Version:"), 1);
}

}  // namespace
}  // namespace tindlewick
