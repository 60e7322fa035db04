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

// Only the thumb changes between the two states: the pill and both labels stay where they are.
TEST(LevelMap, TheModeSwitchKeepsItsPlaceInEitherState) {
  Driver app(PanelGame::Regular());
  PanelGame(app).ReachLobby();
  const auto places = [&] {
    std::vector<Rect> all = {app.Find("SwapButton")->WorldBounds()};
    for (const char* half : {"SwapButton/SingleHand", "SwapButton/MultiHand"}) {
      all.push_back(app.Find(half)->GetInChildren<Text>()->GetNode()->WorldBounds());
    }
    return all;
  };
  for (const Vec2 window : kWindows) {
    app.Resize(window);
    app.Tap("SingleHand");
    app.Step(2);
    const std::vector<Rect> single = places();
    app.Tap("MultiHand");
    app.Step(2);
    EXPECT_TRUE(app.Sees("HandCountSelect")) << window.x;
    EXPECT_EQ(places(), single) << window.x;
  }
}

// The pays make way at 4:3, so that the extra hands are as large on the screen as at 16:9, and no band of bare table
// is left; back at 16:9 the table is as it was.
TEST(MultiTable, OnA4To3ScreenTheExtraHandsKeepTheirSizeAndLeaveNoBand) {
  Driver app(PanelGame::Regular());
  PanelGame game(app);
  game.ReachLobby();
  const auto bounds = [&](std::string_view path) {
    std::vector<Rect> all;
    for (const Node* node : app.FindAll(path)) all.push_back(node->WorldBounds());
    return all;
  };
  for (const int hands : {3, 5, 10}) {
    game.OpenMachine(1, hands);
    const std::vector<Rect> wide = bounds("SlovePokers/Row");
    app.Resize({1024, 768});
    app.Step(2);
    const std::vector<Rect> rows = bounds("SlovePokers/Row");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(hands - 1));
    EXPECT_GT(rows.front().Size().x, wide.front().Size().x * 0.95f) << hands;

    const Rect main = app.Find("MainPokerList")->WorldBounds();
    std::vector<Rect> spans = bounds("PayOutItem");
    spans.insert(spans.end(), rows.begin(), rows.end());
    for (const char* path : {"OprationPanel/Title", "MultiVPGameMain/Bar"})
      spans.push_back(app.Find(path)->WorldBounds());
    spans.push_back(main);
    EXPECT_LT(TallestEmptyBand(spans, 768), main.Size().y * 0.35f) << hands;
    for (std::size_t one = 0; one < spans.size(); ++one) {
      for (std::size_t other = one + 1; other < spans.size(); ++other) {
        EXPECT_TRUE(spans[one].Intersection(spans[other]).IsEmpty()) << hands << ": " << one << " and " << other;
      }
    }

    app.Resize({1334, 750});
    app.Step(2);
    EXPECT_EQ(bounds("SlovePokers/Row"), wide) << hands;
    EXPECT_TRUE(app.Sees("Left/PayOutItem")) << hands;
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
