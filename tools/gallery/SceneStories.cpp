#include "Story.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"

namespace tindlewick {
namespace {

const Story kSingleTable("scenes-table", [](Shoot& shoot) {
  Driver& app = shoot.Start({.scene = std::string(Scenes::kGame)});
  app.Wait(1);
  shoot.Take("scenes-table-idle");
  app.Tap("Buttons/Deal");
  app.Wait(1);
  shoot.Take("scenes-table-dealt");
});

const Story kMultiTable("scenes-multi", [](Shoot& shoot) {
  Driver& app = shoot.Start({.scene = std::string(Scenes::kGameMulti), .prepare = [] { GameCore::multiHands = 10; }});
  app.Wait(1);
  shoot.Take("scenes-multi-idle");
  app.Tap("Buttons/Deal");
  app.Wait(1);
  app.Tap("MainHand/Card1");
  app.Tap("MainHand/Card2");
  shoot.Take("scenes-multi-dealt");
  app.Tap("Buttons/Deal");
  app.Wait(4);
  shoot.Take("scenes-multi-drawn");
  app.Tap("Buttons/SeePays");
  app.Wait(1);
  shoot.Take("scenes-multi-pays");
});

}  // namespace
}  // namespace tindlewick
