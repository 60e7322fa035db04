#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "scenes/game/GameCore.h"
#include "scenes/game/GameCoreMulti.h"
#include "services/tools/HapticFeedbackController.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

using Feedback = HapticFeedbackController::FeedbackType;

constexpr Card::Value kRoyal[] = {Card::Value::Ten, Card::Value::Jack, Card::Value::Queen, Card::Value::King,
                                  Card::Value::Ace};

/// A suit none of whose royal cards was dealt, so that all five are still in the deck.
std::optional<Card::Suit> FreeSuit(const Hand& dealt) {
  for (const Card::Suit suit : GetCardSuites()) {
    bool free = true;
    for (const Card::Value value : kRoyal) free &= std::ranges::find(dealt, Card{suit, value}) == dealt.end();
    if (free) return suit;
  }
  return std::nullopt;
}

/// Deals until the royal flush of some suit can be stacked on top of the deck, and stacks it.
template <class Stack>
void DealAndStackARoyal(Driver& app, ScenesGame& game, Stack stack) {
  for (;;) {
    game.Deal();
    const TableCore& table = *World::I().FindComponent<TableCore>();
    if (const auto suit = FreeSuit(table.dealHand)) {
      for (const Card::Value value : kRoyal) stack(Card{*suit, value});
      return;
    }
    game.Draw();
    app.Step();
  }
}

TEST(SingleTable, TheTopPrizeLoopsItsSoundAndShowsTheJackpot) {
  Driver app(ScenesGame::Table());
  ScenesGame game(app);
  int pulses = 0;
  HapticFeedbackController::instance()->onTrigger.Add([&](Feedback type) { pulses += type == Feedback::ImpactMedium; });
  DealAndStackARoyal(app, game,
                     [](const Card& card) { World::I().FindComponent<GameCore>()->PutCardOnTopOfDeck(card); });
  game.Draw();
  EXPECT_EQ(app.TextOf("Middle/Status"), "ROYAL FLUSH");
  EXPECT_EQ(app.TextOf("Middle/Message"), "MEGA JACKPOT!!!");
  const auto loops = [&] { return std::ranges::count(app.sounds, "win7_loop"); };
  EXPECT_EQ(loops(), 1);
  const int pulsesBefore = pulses;
  app.Wait(1.7);
  EXPECT_EQ(loops(), 1);
  app.Wait(0.2);
  EXPECT_EQ(loops(), 2);
  game.WaitForTicker();
  // 250 credits take more than eight times 1.8 s, and the pulses stop at seven.
  EXPECT_GT(loops(), 8);
  EXPECT_EQ(pulses - pulsesBefore, 7);
  EXPECT_EQ(SceneCoins(), 2000 - 5 + 250 * 5);
}

TEST(MultiTable, ATopPrizeOnTheMainHandIsAJackpotWhateverTheOthersMake) {
  Driver app(ScenesGame::Table("PTJacksOrBetter", 3));
  ScenesGame game(app);
  DealAndStackARoyal(app, game,
                     [](const Card& card) { World::I().FindComponent<GameCoreMulti>()->PutCardOnTopOfDeck(card, 0); });
  game.Draw();
  EXPECT_EQ(app.TextOf("Message"), "MEGA JACKPOT!!!");
  EXPECT_EQ(std::ranges::count(app.sounds, "win7_loop"), 1);
}

}  // namespace
}  // namespace tindlewick
