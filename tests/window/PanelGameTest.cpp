/*
 * Plays the panels scene from a first start through a win, a double-up and one more hand, then
 * opens the app again on the same data folder and expects the same balance. The first session runs
 * through InOwnProcess and leaves its cash text in a file, which the second session's text is
 * compared with.
 */
#include <gtest/gtest.h>

#include "RealWindow.h"
#include "helpers/SafeFile.h"
#include "support/OwnProcess.h"
#include "support/Sight.h"
#include "support/TempFolder.h"

namespace tindlewick {
namespace {

TEST(RealWindow, ANewPlayerLearnsWinsDoublesUpAndFindsTheBalanceAgain) {
  const VirtualDisplay display;
  const TempFolder folder;
  InOwnProcess([&] {
    RealWindow window(folder / "data", App::kPanelsScene);
    // The order matters: each click waits for its own control and throws if that does not become
    // tappable within a minute.
    for (const char* control : {"InterstitialPlacard/Close", "Accept", "TexBox/Yes", "2/Button", "Press/Button",
                                "HoldFirst/Button", "HoldSecond/Button", "Press/Button"}) {
      window.Click(control);
    }
    // The guided hand keeps two aces, so it has won.
    window.RunUntil([] { return Sight::Sees("People2"); });
    window.Click("Double");
    window.Click("MainPoker[3]/Poker");
    window.RunUntil([] { return Sight::Sees("TipDoubleWin"); });

    window.Click("DealGroups/Deal");
    window.RunUntil([] { return Sight::CanTap("DealGroups/Draw"); });
    window.Click("MainPoker[1]/Poker");
    window.RunUntil([] { return Sight::Sees("MainPoker[1]/Hold"); });
    window.Click("DealGroups/Draw");
    // The cash text is read only after Deal can be tapped again, when the draw is over.
    window.RunUntil([] { return Sight::CanTap("DealGroups/Deal"); });
    SafeFile::Write(folder / "cash", Sight::TextOf("CashPart/CashCount"));
    window.Close();
  });

  RealWindow window(folder / "data", App::kPanelsScene);
  window.Click("InterstitialPlacard/Close");
  window.Click("LevelGroup[0]/LevelItem[1]/Tile");
  window.RunUntil([] { return Sight::CanTap("DealGroups/Deal"); });
  EXPECT_EQ(Sight::TextOf("CashPart/CashCount"), SafeFile::Read(folder / "cash"));
}

}  // namespace
}  // namespace tindlewick
