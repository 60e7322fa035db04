/*
 * Plays tables that deal several hands at once and checks decks, charges, sounds and the pays
 * popup. ScenesGame::Table builds the driver's options from a paytable, a number of hands and an
 * optional preparation; ScenesGame then deals, holds and draws, while TheMultiTable gives access
 * to the table's own state. A round runs from Deal through holding cards to a draw, and is over
 * when the table reports itself idle.
 */
#include <gmock/gmock.h>

#include "data/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "support/OwnProcess.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

// One size per deck, so a single comparison covers every hand of the table.
std::vector<std::size_t> DeckSizes() {
  std::vector<std::size_t> sizes;
  for (const auto& deck : TheMultiTable().Decks()) sizes.push_back(deck.size());
  return sizes;
}

// Each of the ten decks gives up the 5 dealt cards, 52 - 5 = 47, and 5 more when nothing is held,
// 47 - 5 = 42. Thrown cards stay out until the round ends.
TEST(MultiTable, EveryHandDrawsFromItsOwnDeckAndGivesTheCardsBack) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 10));
  ScenesGame game(app);
  game.Deal();
  EXPECT_EQ(DeckSizes(), std::vector<std::size_t>(10, 47));
  // The button is tapped directly so that the decks can be read before the table is idle and has
  // taken its cards back.
  app.Tap("Deal/Button");
  EXPECT_EQ(DeckSizes(), std::vector<std::size_t>(10, 42));
  for (int d = 0; d < 10; ++d) {
    for (const Card& card : TheMultiTable().Hands()[d])
      EXPECT_EQ(std::ranges::count(TheMultiTable().Decks()[d], card), 0);
  }
  app.WaitUntil([] { return TheMultiTable().IsIdle(); });
  EXPECT_EQ(DeckSizes(), std::vector<std::size_t>(10, 52));
}

TEST(MultiTable, AHeldCardShowsOnEveryHandInPlayAndGoesDownWhenReleased) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 5));
  ScenesGame game(app);
  app.Tap("Buttons/Hands");
  app.Tap("Buttons/Hands");
  app.Tap("Buttons/Hands");
  // From five hands the button wraps round to one, so three taps give three.
  EXPECT_EQ(app.TextOf("Buttons/Hands"), "SELECT\nHANDS 3");
  game.Deal();
  EXPECT_FALSE(app.CanTap("Buttons/Hands"));
  game.TapCard(2);
  const auto& rows = TheMultiTable().ExtraRows();
  // A five-hand table has four extra rows. With three hands in play, only rows 0 and 1 join the
  // dealt hand and show the held card.
  for (int row = 0; row < 4; ++row) {
    const UICard& card = *rows[row]->cards[2];
    EXPECT_EQ(card.IsFaceUp(), row < 2) << row;
    if (row < 2) {
      EXPECT_EQ(card.Shown(), TheMultiTable().dealHand[2]);
    }
  }
  game.TapCard(2);
  for (const Handle<UIHand>& row : rows) EXPECT_FALSE(row->cards[2]->IsFaceUp());
}

TEST(MultiTable, OneHandOfFiveIsChargedAloneAndEndsAtOnce) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 5));
  ScenesGame game(app);
  app.Tap("Buttons/Hands");
  EXPECT_EQ(TheMultiTable().handQuantity, 1);
  game.Deal();
  EXPECT_EQ(SceneCoins(), 1995);
  // With all cards held nothing is left to draw, so the round is over one frame after the tap.
  for (int i = 0; i < kHandSize; ++i) game.TapCard(i);
  app.Tap("Deal/Button");
  app.Step();
  EXPECT_TRUE(TheMultiTable().IsIdle());
  EXPECT_EQ(game.HandsOnShow().size(), 1);
}

// The bet is 100,000,000 coins x 5 credits x 10 hands = 5,000,000,000, above the 4,294,967,296
// values that 32 bits can hold. Cut to 32 bits, the charge would be only 705,032,704.
TEST(MultiTable, ABetBeyondThirtyTwoBitsIsChargedInFull) {
  constexpr std::int64_t kPerCredit = 100'000'000;
  Driver app(ScenesGame::Table("PTJacksOrBetter", 10, [] {
    Engine::I().Stored().SetInt(PlayerPrefKeys::CoinsPerBet, kPerCredit);
    GameCore::coins = 6'000'000'000;
  }));
  ScenesGame game(app);
  for (int taps = 0; taps < 4; ++taps) app.Tap("BetPerHand");
  // A credit of 100,000,000 coins at 100 coins to the dollar.
  EXPECT_EQ(app.TextOf("Buttons/Credits"), "$1M");
  game.Deal();
  EXPECT_EQ(SceneCoins(), 1'000'000'000);
  game.Draw();
  game.WaitForTicker();
  EXPECT_EQ(SceneCoins(), 1'000'000'000 + game.PayOnShow());
}

TEST(MultiTable, AtTheFastestSpeedEveryOtherCardTurnsInSilence) {
  Driver app(
      ScenesGame::Table("PTJacksOrBetter", 10, [] { Engine::I().Stored().SetInt(PlayerPrefKeys::GameSpeed, 3); }));
  ScenesGame game(app);
  const auto flips = [&] { return std::ranges::count(app.sounds, "card1"); };
  game.Deal();
  // Of the five dealt cards the first, third and fifth are heard.
  EXPECT_EQ(flips(), 3);
  game.Draw();
  // The draw turns 10 x 5 = 50 cards, of which half are heard. The list still holds the 3 from the
  // deal.
  EXPECT_EQ(flips(), 3 + 25);
}

TEST(MultiTable, ANarrowScreenHasNoOptionsButton) {
  for (const auto& [size, shown] : {std::pair{Vec2{1024, 768}, false}, std::pair{Vec2{1334, 750}, true}}) {
    // The screen size is part of the driver's options, so each size gets an app and a process of
    // its own.
    InOwnProcess([size, shown] {
      DriverOptions options = ScenesGame::Table("PTJacksOrBetter", 3);
      options.screenSize = size;
      Driver app(options);
      EXPECT_EQ(app.Sees("Buttons/Options"), shown);
    });
  }
}

TEST(MultiTable, ThePaysPopupBuildsItsRowsOnceAndKeepsTheBetWithinItsColumns) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 3));
  for (int opening = 0; opening < 2; ++opening) {
    app.Tap("Buttons/SeePays");
    // Nine on the second opening as well; rows built anew each time would make eighteen.
    EXPECT_EQ(app.FindAll("PaysPopup/Rows/Row9").size(), 9);
    app.Tap("PaysPopup/Close");
  }
  app.Tap("Buttons/SeePays");
  EXPECT_FALSE(app.CanTap("PaysPopup/BetDown"));
  // The bet starts at 1, where BetDown is blocked, so four taps reach 5, where BetUp is blocked in
  // turn.
  for (int bet = 2; bet <= 5; ++bet) app.Tap("PaysPopup/BetUp");
  EXPECT_EQ(app.TextOf("PaysPopup/Bet"), "BET 5");
  EXPECT_FALSE(app.CanTap("PaysPopup/BetUp"));
  EXPECT_EQ(app.TextOf("Buttons/BetPerHand"), "BET PER\nHAND 5");
  // Tapping a column sets the bet to it directly and moves the highlight along.
  app.Tap("PaysPopup/Columns/2");
  EXPECT_EQ(app.TextOf("PaysPopup/Bet"), "BET 2");
  EXPECT_TRUE(app.Sees("PaysPopup/Highlights/2"));
  EXPECT_FALSE(app.Sees("PaysPopup/Highlights/5"));
}

}  // namespace
}  // namespace tindlewick
