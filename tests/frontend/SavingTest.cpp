#include <gtest/gtest.h>

#include <filesystem>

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

  fs::remove(blocker);
  app.Wait(1.1);
  EXPECT_FALSE(SaveHealth::IsFailing());
  EXPECT_NE(SafeFile::Read(file).value_or("").find(stored), std::string::npos);
  EXPECT_TRUE(ShowsText("PROGRESS SAVED"));
}

}  // namespace
}  // namespace tindlewick
