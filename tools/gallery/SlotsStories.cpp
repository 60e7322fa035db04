#include "Story.h"
#include "data/player/PlayerGD.h"
#include "framework/screens/UIManager.h"
#include "slots/lobby/SlotsDefine.h"
#include "support/PanelGame.h"
#include "support/SampleSlots.h"
#include "support/SampleSlotsGame.h"
#include "tables/TableRecords.h"

namespace tindlewick {
namespace {

const GameAsset kLucky{"Slots/Prefab/GameMain/LuckySlots", "LuckySlots"};

/// Nine machines: a full page and one more.
WorkbookWriter Levels() {
  std::vector<ExcelReadCode::SlotsLevelConfig> rows;
  const char* names[] = {"LUCKY", "STARS", "GOLD RUSH", "CHERRY", "SUPERNOVA", "JACKPOT", "CLOVER", "BONANZA", "NINE"};
  for (int i = 0; i < 9; ++i) {
    rows.push_back({i + 1, i % 3 + 1, names[i], names[i], kLucky.abName, ""});
  }
  return WorkbookWriter().Rows(rows);
}

Driver& StartAtSlots(Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular([] { PlayerGD::w().CoinCount = 250'000; }));
  PanelGame(app).ReachLobby();
  SampleSlots::Use({{"GameLevelConfigs", Levels()}});
  return app;
}

bool IsReady() {
  const SampleSlotsGame* game = SampleSlotsGame::I();
  return game->GameMainState == SGMState::ReadingSpin && game->SpinType == SlotSpinType::User;
}

const Story kSlots("slots", [](Shoot& shoot) {
  Driver& app = StartAtSlots(shoot);
  UIManager::I().OpenUI(kLucky);
  app.Wait(0.5);
  shoot.Take("slots-machine");

  app.Tap("LuckySlots/Spin");
  app.Wait(0.4);
  shoot.Take("slots-spinning");
  do {
    app.WaitUntil(IsReady);
    app.Wait(0.5);
    if (SampleSlotsGame::I()->TotalWinCount > 0) break;
    app.Tap("LuckySlots/Spin");
  } while (true);
  shoot.Take("slots-win");

  app.Tap("LuckySlots/Auto");
  app.Wait(0.3);
  shoot.Take("slots-auto");
});

const Story kSlotsMap("slots-level-map", [](Shoot& shoot) {
  Driver& app = StartAtSlots(shoot);
  UIManager::I().OpenUI(SlotsDefine::SlotsLevelMapUI);
  app.Wait(0.5);
  shoot.Take("slots-level-map");
  app.Tap("SlotsLevelMapUI/NextPage");
  app.Wait(0.8);
  shoot.Take("slots-level-map-2");
});

}  // namespace
}  // namespace tindlewick
