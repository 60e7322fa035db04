#include <gmock/gmock.h>

#include "frontend/popups/WelcomeUICtrl.h"
#include "support/PanelGame.h"

// What the panel game looks like at the three shapes of window: the lobby and the multi-hand table on a 4:3 screen,
// and popups that lie one above another.

namespace tindlewick {
namespace {

const Vec2 kWindows[] = {{1334, 750}, {1624, 750}, {1024, 768}};

/// The tallest stretch of the screen's height, between the given spans and the screen's ends, that none of them
/// covers.
float TallestEmptyBand(std::vector<Rect> spans, float screenHeight) {
  std::ranges::sort(spans, {}, [](const Rect& span) { return -span.max.y; });
  float tallest = 0;
  float above = screenHeight;
  for (const Rect& span : spans) {
    tallest = std::max(tallest, above - span.max.y);
    above = std::min(above, span.min.y);
  }
  return std::max(tallest, above);
}

TEST(LevelMap, OnA4To3ScreenTheTilesSpreadOverTheHeight) {
  DriverOptions options = PanelGame::Regular();
  options.screenSize = {1024, 768};
  Driver app(options);
  PanelGame(app).ReachLobby();
  std::vector<Rect> spans = {app.Find("Baner")->WorldBounds(), app.Find("SwapButton")->WorldBounds(),
                             app.Find("PagePointPart")->WorldBounds()};
  const Node* firstTile = app.FindAll("SingleHandLevelList/LevelItem").front();
  for (const Node* tile : app.FindAll("SingleHandLevelList/LevelItem")) {
    if (tile->Parent() == firstTile->Parent()) spans.push_back(tile->WorldBounds());
  }
  ASSERT_EQ(spans.size(), 12u);
  // No band is left that is more than half as tall as a tile.
  EXPECT_LT(TallestEmptyBand(spans, 768), firstTile->WorldBounds().Size().y * 0.6f);
}

TEST(MultiTable, OnA4To3ScreenTheHandsSpreadOverTheHeight) {
  DriverOptions options = PanelGame::Regular();
  options.screenSize = {1024, 768};
  Driver app(options);
  PanelGame game(app);
  game.ReachLobby();
  for (const int hands : {5, 10}) {
    game.OpenMachine(1, hands);
    const std::vector<Node*> rows = app.FindAll("SlovePokers/Row");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(hands - 1));
    const Rect title = app.Find("OprationPanel/Title")->WorldBounds();
    const Rect main = app.Find("MainPokerList")->WorldBounds();
    float top = 0;
    for (const Node* row : rows) top = std::max(top, row->WorldBounds().max.y);
    // The extra hands begin under the title, and the main hand stands above the bar as it does at 16:9.
    EXPECT_LT(title.min.y - top, main.Size().y * 0.35f) << hands;
    EXPECT_GT(main.min.y, app.Find("MultiVPGameMain/Bar")->WorldBounds().max.y + main.Size().y * 0.25f) << hands;
    game.BackToLobby();
  }
}

TEST(Popups, TheQuitRibbonStaysClearOfTheTermsGateRibbonBeneathIt) {
  Driver app(PanelGame::Regular([] { WelcomeUICtrl::SetAcceptPrivate(false); }));
  PanelGame game(app);
  game.ReachLobby();
  app.WaitFor("WelcomeUI");
  app.PressBack();
  app.WaitFor("QuitUI");
  app.Wait(0.6);
  for (const Vec2 window : kWindows) {
    app.Resize(window);
    app.Step(2);
    const Rect below = app.Find("WelcomeUI/Ribbon")->WorldBounds();
    const Rect above = app.Find("QuitUI/Ribbon")->WorldBounds();
    EXPECT_LE(above.max.y, below.min.y) << window.x;
    EXPECT_GE(app.Find("QuitUI/Content")->WorldBounds().min.y, 0) << window.x;
  }
}

}  // namespace
}  // namespace tindlewick
