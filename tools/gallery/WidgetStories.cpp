/*
 * Registers two stories while the program starts; each puts a test sheet on the screen, sets its
 * widgets going and takes pictures after fixed waits. The widgets story hands the sheet's own item
 * templates to PlayLists, whose fill functions write an item from its index alone. Nodes are
 * looked up by name, so a sheet has to be shown before anything on it is set up.
 */
#include <fmt/core.h>

#include "Story.h"
#include "engine/assets/AssetSource.h"
#include "engine/ui/Text.h"
#include "widgets/controls/GapHintUI.h"
#include "widgets/controls/UIClockCtrl.h"
#include "widgets/controls/WheelCtrl.h"
#include "widgets/drawing/DrawBoxLine.h"
#include "widgets/drawing/HightLinghtMask.h"
#include "widgets/drawing/VideoImageCtrl.h"
#include "widgets/scroll/DynamicScrollRect.h"
#include "widgets/scroll/FixPosScrollRectCtrl.h"
#include "widgets/scroll/LoopScrollReel.h"

namespace tindlewick {
namespace {

/// Any index as a number from 1 to `count`.
int Wrapped(int index, int count) { return (index % count + count) % count + 1; }

void SetFace(const Node* item, const std::string& path) {
  item->Require<Image>("Face")->sprite = Engine::I().Resources().LoadSprite(path);
}

void FillRow(Node* row, int index) { row->Require<Text>("Label")->text = fmt::format("Entry {} of 500", index + 1); }

void FillTile(Node* tile, int index) {
  // Wrapping lets an index on either side of the range still find a face: -1 gives (-1 + 13) % 13
  // + 1 = 13, and 13 gives 1.
  SetFace(tile, fmt::format("VideoPoker/Sprite/Atlas/BigPoker/{}_2", Wrapped(index, 13)));
}

void FillCell(Node* cell, int index, int) {
  SetFace(cell, fmt::format("CommonAssets/Sprite/HeadPic/{}", Wrapped(index, 12)));
}

void PlayLists(Driver& app, const Node* items) {
  Node* const list = app.Find("List");
  Node* const carousel = app.Find("Carousel");
  auto* const reel = app.Find("Reel")->Require<LoopScrollReel>();
  list->Require<DynamicScrollRect>()->Init(500, FillRow, items->Require("Row"));
  carousel->Require<LoopDynamicScrollRect>()->Init(13, FillTile, items->Require("Tile"));
  // Reads the children that the carousel has after Init, so this loop has to stay behind that
  // call.
  for (Node* tile : carousel->Children()) carousel->Require<FixPosScrollRectCtrl>()->scrollItems.emplace_back(tile);
  reel->Init(0, FillCell, items->Require("Cell"));
  reel->CreateItems(0);
  app.Step();

  // Fifteen small moves make one pull of -375 in all.
  for (int i = 0; i < 15; ++i) reel->DoMove(-25);
  app.Drag(MiddleOf(list), MiddleOf(list) + Vec2(0, 200));
  app.Drag(MiddleOf(carousel), MiddleOf(carousel) - Vec2(300, 0));
}

const Story kWidgets("widgets", [](Shoot& shoot) {
  Driver& app = shoot.Start();
  Node* const sheet = app.Show(R"(<node include="Test/Widgets"/>)");
  app.Find("Clock")->Require<UIClockCtrl>()->ShowTime(10, 8, 37);
  app.Find("Wheel")->Require<WheelCtrl>()->SpinWheel(8, 2, 3.0f);
  PlayLists(app, sheet->Require("Items"));
  app.Wait(5);
  shoot.Take("widgets");

  Node* const spotlight = app.Show(R"(<node anchor="fill"><HightLinghtMask color="#02040f/0.8"/></node>)");
  // The mask is a node of the first sheet, which therefore has to stay up beneath the spotlight.
  spotlight->Require<HightLinghtMask>()->mask = app.Find("EllipseCard/Round");
  app.Step();
  shoot.Take("widgets-highlight");

  // Goes before the hint comes, or its cover would still be there in the last picture.
  spotlight->Destroy();
  GapHintUI::ShowRestAdsUICtrl(sheet, {}, {});
  app.Wait(1);
  shoot.Take("widgets-gap-hint");
});

/// A sheet, lights, box lines and a masked video, seen at two moments.
const Story kMaterials("materials", [](Shoot& shoot) {
  Driver& app = shoot.Start();
  app.Show(R"(<node include="Test/Materials"/>)");
  app.Step();
  const std::pair<const char*, float> cells[] = {{"Thin", 1}, {"Middle", 2}, {"Thick", 4}};
  for (const auto& [name, rate] : cells) {
    auto* const line = app.Find(std::string("Cells/") + name)->Require<DrawBoxLine>();
    line->ShowBoxLine();
    line->UpdateScaleRate(rate);
  }
  for (const char* video : {"Video", "Plain"}) app.Find(video)->Require<VideoImageCtrl>()->UpdateTexture();
  app.Wait(0.4);
  shoot.Take("materials");
  // Adds to the wait before it, so the second picture shows the same sheet after 0.4 + 1.3 = 1.7
  // of waiting.
  app.Wait(1.3);
  shoot.Take("materials-later");
});

}  // namespace
}  // namespace tindlewick
