#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/player/PDM.h"
#include "data/player/PlayerGD.h"
#include "data/stores/AccountDataManager.h"
#include "engine/platform/SaveHealth.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "helpers/SafeFile.h"
#include "support/PanelGame.h"

namespace tindlewick {
namespace {

namespace fs = std::filesystem;

bool ShowsText(std::string_view shown) {
  for (const Text* text : World::I().FindComponents<Text>()) {
    if (text->text == shown && text->GetNode()->IsActiveInHierarchy()) return true;
  }
  return false;
}

// A folder where the write's temporary file goes stands for a disk that takes nothing.
TEST(Saving, AFailedSaveIsToldTriedEverySecondAndToldAgainOnceItHolds) {
  Driver app(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  app.ExpectError("a save failed");
  const fs::path file = AccountDataManager::fileDir() / "gameData.gb";
  const fs::path blocker = fs::path(file) += ".tmp";
  fs::create_directories(blocker);

  PDM::ChangeCoin(123);
  app.Wait(3.5);
  EXPECT_TRUE(SaveHealth::IsFailing());
  EXPECT_EQ(app.errors.size(), 1u);
  EXPECT_EQ(app.TextOf("ErrorTip/Title"), "NOT SAVED");
  const std::string stored = "\"CoinCount\":" + std::to_string(PlayerGD::r().CoinCount);
  EXPECT_EQ(SafeFile::Read(file).value_or("").find(stored), std::string::npos);

  EXPECT_TRUE(app.Sees("SaveNotice/Failing"));

  fs::remove(blocker);
  app.Wait(1.1);
  EXPECT_FALSE(SaveHealth::IsFailing());
  EXPECT_NE(SafeFile::Read(file).value_or("").find(stored), std::string::npos);
  // The dialog says no longer what is no longer true, and the notice tells of saving long enough to be read.
  EXPECT_FALSE(app.Sees("ErrorTip"));
  EXPECT_FALSE(app.Sees("SaveNotice/Failing"));
  EXPECT_TRUE(ShowsText("PROGRESS SAVED"));
  app.Wait(1.5);
  EXPECT_TRUE(ShowsText("PROGRESS SAVED"));
  app.Wait(1);
  EXPECT_FALSE(app.Sees("SaveNotice"));
}

// While saves fail the notice stays, whatever the player closes or opens.
TEST(Saving, TheNoticeStaysInSightWhileSavesFail) {
  Driver app(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  app.ExpectError("a save failed");
  fs::create_directories(AccountDataManager::fileDir() / "gameData.gb.tmp");
  PDM::ChangeCoin(5);
  app.Wait(1.5);
  game.TapAndWait("ErrorTip/Content/Buttons/Yes");
  EXPECT_FALSE(app.Sees("ErrorTip"));
  EXPECT_TRUE(app.Sees("SaveNotice/Failing"));
  game.OpenMachine(1);
  app.Wait(5);
  EXPECT_TRUE(app.Sees("SaveNotice/Failing"));
  EXPECT_EQ(app.TextOf("SaveNotice/Failing/Text"), "PROGRESS IS NOT BEING SAVED");
}

/// Runs `then` when its node is destroyed.
struct WhenDestroyed : Component {
  std::function<void()> then;

 protected:
  void OnDestroy() override { then(); }
};

// A quit saves once more after the screens are gone. A save that fails before and holds then is told to no screen.
TEST(Saving, ASaveThatHoldsOnlyOnceTheScreensAreGoneTellsNobody) {
  Driver app(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  app.ExpectError("a save failed");
  app.ExpectError("quitting with progress that is not saved");
  const fs::path file = AccountDataManager::fileDir() / "gameData.gb";
  const fs::path blocker = fs::path(file) += ".tmp";
  fs::create_directories(blocker);
  PDM::ChangeCoin(123);
  app.Wait(1.5);
  ASSERT_TRUE(SaveHealth::IsFailing());
  const std::string stored = "\"CoinCount\":" + std::to_string(PlayerGD::r().CoinCount);
  app.Show("<node/>")->Add<WhenDestroyed>()->then = [blocker] { fs::remove(blocker); };
  app.Quit();
  EXPECT_NE(SafeFile::Read(file).value_or("").find(stored), std::string::npos);
  // What told the player of saving went with the screens.
  EXPECT_FALSE(SaveHealth::OnChange().HasListeners());
}

}  // namespace
}  // namespace tindlewick
