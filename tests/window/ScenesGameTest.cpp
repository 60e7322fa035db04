/*
 * Plays one hand on the game scene with a real mouse pointer: passing over cards must hold none of
 * them, while a click must hold one. The cash text at the end goes into a file, and a second
 * session on the same data folder has to show the same text.
 */
#include <gtest/gtest.h>

#include "RealWindow.h"
#include "engine/scene/World.h"
#include "helpers/SafeFile.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/UICard.h"
#include "support/OwnProcess.h"
#include "support/Sight.h"
#include "support/TempFolder.h"

namespace tindlewick {
namespace {

bool IsHeld(std::string_view card) { return Sight::Find(card)->Get<UICard>()->isHolded; }

TEST(RealWindow, OnTheSceneTableAPassingMouseHoldsNothingAndTheBalanceStays) {
  const VirtualDisplay display;
  const TempFolder folder;
  InOwnProcess([&] {
    RealWindow window(folder / "data", std::string(Scenes::kGame));
    window.Click("Deal/Button");
    // One button carries both captions, so its text tells the phase of the hand and CanTap tells
    // whether it is ready.
    window.RunUntil([] { return Sight::TextOf("Deal/Button") == "DRAW" && Sight::CanTap("Deal/Button"); });
    for (const char* card : {"Cards/Card1", "Cards/Card2", "Cards/Card3"}) window.MoveMouseOver(card);
    // Moving on to the button takes the pointer off the last card too, before any card is checked.
    window.MoveMouseOver("Deal/Button");
    EXPECT_FALSE(IsHeld("Cards/Card1") || IsHeld("Cards/Card2") || IsHeld("Cards/Card3"));
    window.Click("Cards/Card2");
    window.RunUntil([] { return IsHeld("Cards/Card2"); });
    EXPECT_TRUE(Sight::Sees("Cards/Card2/Hold"));
    window.Click("Deal/Button");
    window.RunUntil([] { return Sight::TextOf("Deal/Button") == "DEAL" && Sight::CanTap("Deal/Button"); });
    // A win counts into the cash a credit at a time; the text to keep is the one after the last credit.
    window.RunUntil([] { return World::I().FindComponent<GameCore>()->justWonCredits == 0; });
    SafeFile::Write(folder / "cash", Sight::TextOf("Bar/Cash"));
    window.Close();
  });

  RealWindow window(folder / "data", std::string(Scenes::kGame));
  // The text is compared only once the cash display can be seen.
  window.RunUntil([] { return Sight::Sees("Bar/Cash"); });
  EXPECT_EQ(Sight::TextOf("Bar/Cash"), SafeFile::Read(folder / "cash"));
}

}  // namespace
}  // namespace tindlewick
