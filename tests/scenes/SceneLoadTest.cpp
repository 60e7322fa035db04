#include <gmock/gmock.h>

#include "scenes/Scenes.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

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

}  // namespace
}  // namespace tindlewick
