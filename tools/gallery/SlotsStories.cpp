/*
 * Photographs the slot machines, their level map and the scrolling grid on its own. Except for the
 * grid, the stories begin with StartAtSlots, which reaches the lobby and puts the sample level
 * table in place before any slots screen is opened. The machines are then worked through their
 * buttons, while SampleSlotsGame tells when a spin is over, what it won and which kind comes next.
 */
#include "Story.h"
#include "data/player/PlayerGD.h"
#include "framework/screens/UIManager.h"
#include "slots/grid/DragFixCountGrid.h"
#include "slots/lobby/SlotsDefine.h"
#include "support/PanelGame.h"
#include "support/SampleSlots.h"
#include "support/SampleSlotsGame.h"
#include "tables/TableRecords.h"

namespace tindlewick {
namespace {

const GameAsset kLucky{"Slots/Prefab/GameMain/LuckySlots", "LuckySlots"};
constexpr int kGridSide = 300;
const GameAsset kDrops{"Slots/Prefab/GameMain/LuckyDrops", "LuckyDrops"};

/// Nine machines: a full page and one more.
WorkbookWriter Levels() {
  const char* names[] = {"LUCKY", "STARS", "GOLD RUSH", "CHERRY", "SUPERNOVA", "JACKPOT", "CLOVER", "BONANZA", "NINE"};
  std::vector<ExcelReadCode::SlotsLevelConfig> rows;
  rows.reserve(std::size(names));
  // Ids run from 1 and the second column repeats 1, 2, 3, so CHERRY at index 3 becomes {4, 1}. All
  // nine open the same machine, kLucky.
  for (int i = 0; i < std::ssize(names); ++i) {
    rows.push_back({i + 1, i % 3 + 1, names[i], names[i], kLucky.abName, ""});
  }
  return WorkbookWriter().Rows(rows);
}

Driver& StartAtSlots(Shoot& shoot) {
  Driver& app = shoot.Start(PanelGame::Regular([] { PlayerGD::w().CoinCount = 250'000; }));
  PanelGame(app).ReachLobby();
  // Comes after the lobby is reached and before a story opens a slots screen, so the screen finds
  // these levels.
  SampleSlots::Use({{"GameLevelConfigs", Levels()}});
  return app;
}

bool IsReady() {
  const SampleSlotsGame* game = SampleSlotsGame::I();
  // Both must hold: during automatic or free spins the machine can wait for a spin that is not the
  // player's to start.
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
  // Looks at the win only when the machine is ready again, so a spin still turning is never
  // judged. The first spin was started above, for the picture of the turning reels.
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

const Story kDropsAndFree("slots-drops", [](Shoot& shoot) {
  Driver& app = StartAtSlots(shoot);
  UIManager::I().OpenUI(kDrops);
  app.Wait(0.5);
  ISlotsEngine<ReelItem>& engine = *SampleSlotsGame::I()->Machine->Engine();
  const Symbol<ReelItem> scatter = SampleSlotsGame::I()->Machine->GetReelItem("Scatter");
  // Puts a scatter on reels 1, 2 and 3 at places 0, 1 and 2, and locks exactly those three, so
  // that the spin keeps them and leads to free spins.
  for (int reel = 1; reel < 4; ++reel) engine.GetItem(reel, reel - 1)->SetId(scatter);
  engine.SetLockMap(true, {{1, 0}, {2, 1}, {3, 2}});
  app.Tap("LuckyDrops/Spin");
  // The lock is needed only while the spin is started; left on, it would hold the same places in
  // later spins.
  engine.SetLockMap(false, {});
  app.Wait(0.98);
  shoot.Take("slots-drops-falling");
  app.WaitUntil([] { return SampleSlotsGame::I()->SpinType == SlotSpinType::Free; });
  app.Wait(0.3);
  shoot.Take("slots-free-spins");
});

const Story kGrid("slots-grid", [](Shoot& shoot) {
  Driver& app = shoot.Start();
  Node* const view = app.Show(R"(<node size="900 560"><Image raycastTarget="true" color="#050b2b"/><DragFixCountGrid/>
                                   <RectMask/></node>)");
  // This cell is the pattern handed to CreateGrid. It is inactive, so it does not show up in the
  // picture itself.
  Node* const cell = app.Show(R"(<node size="110 80" active="false"><Image sprite="UI/Rounded" color="#3a4f9c"/>
                                   <node name="Label" anchor="fill" margin="10 8"><Text color="#ffe99a" bestFit="true"/>
                                   </node></node>)");
  app.Step();
  auto* const grid = view->Get<DragFixCountGrid>();
  grid->onGridNodeUpdateDataIndex = [](ColorGridNode& node) {
    // Cells are numbered row by row, and blocks of 4 by 4 alternate in colour: cell 4 is in column
    // 4, row 0, and gets the lighter blue; cell 1204 is in column 4, row 4, and gets the darker.
    const int column = node.dataIndex % kGridSide, row = node.dataIndex / kGridSide;
    node.SetColor((column / 4 + row / 4) % 2 ? Color{0.23f, 0.31f, 0.61f, 1} : Color{0.11f, 0.16f, 0.40f, 1});
  };
  // New cells are coloured like reused ones. Both callbacks have to be set before CreateGrid, or
  // the first cells would miss them.
  grid->onGridNodeCreate = grid->onGridNodeUpdateDataIndex;
  grid->CreateGrid(cell, kGridSide, kGridSide, 110, 80, 0, Vec3(-395, 240, 0));
  grid->onGridDrag = [grid](Vec3 step) { grid->grid->MoveGird(step); };
  // Fourteen drags of 400 to the left and 300 up carry the view well into the 300 by 300 cells.
  // The small uneven drag after them leaves cells cut off at the edges of the mask.
  for (int drag = 0; drag < 14; ++drag) app.Drag(MiddleOf(view) + Vec2(200, -150), MiddleOf(view) - Vec2(200, -150), 8);
  app.Drag(MiddleOf(view), MiddleOf(view) + Vec2(37, 23), 4);
  shoot.Take("slots-grid");
  grid->DoScale(1.4f);
  app.Step();
  shoot.Take("slots-grid-scaled");
});

const Story kSlotsMap("slots-level-map", [](Shoot& shoot) {
  Driver& app = StartAtSlots(shoot);
  UIManager::I().OpenUI(SlotsDefine::SlotsLevelMapUI);
  app.Wait(0.5);
  shoot.Take("slots-level-map");
  // The ninth machine is the one that does not fit on the first page.
  app.Tap("SlotsLevelMapUI/NextPage");
  app.Wait(0.8);
  shoot.Take("slots-level-map-2");
});

}  // namespace
}  // namespace tindlewick
