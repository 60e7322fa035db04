/*
 * Checks the deck helpers on plain vectors of cards, without starting the app. The shuffle is
 * random, so it is judged by counting many results; drawing and giving back are followed through
 * one small deck.
 */
#include <gmock/gmock.h>

#include <map>

#include "scenes/game/SceneDeck.h"

namespace tindlewick {
namespace {

TEST(SceneDeck, ShufflesIntoEveryOrderAndLeavesCardsInPlaceToo) {
  const std::vector<Card> ordered = {{Card::Suit::Club, Card::Value::Two},
                                     {Card::Suit::Club, Card::Value::Three},
                                     {Card::Suit::Club, Card::Value::Four}};
  // Keyed by the order of the values, so equal orders are counted together.
  std::map<std::vector<Card::Value>, int> orders;
  for (int shuffle = 0; shuffle < 600; ++shuffle) {
    std::vector<Card> deck = ordered;
    SceneDeck::Shuffle(deck);
    std::vector<Card::Value> values;
    values.reserve(deck.size());
    for (const Card& card : deck) values.push_back(card.value);
    ++orders[values];
  }
  // Three cards have 3 x 2 x 1 = 6 orders. A shuffle that moved every card each time would reach
  // only 2 of them.
  EXPECT_EQ(orders.size(), 6);
  // An even shuffle gives each order about 100 of the 600 tries. The bound of 50 leaves ample room
  // for chance.
  for (const auto& [order, count] : orders) EXPECT_GT(count, 50);
}

TEST(SceneDeck, DrawsFromTheFrontAndTakesBackOnlyCards) {
  std::vector<Card> deck = {{Card::Suit::Heart, Card::Value::Ace}, {Card::Suit::Spade, Card::Value::Two}};
  EXPECT_EQ(SceneDeck::Draw(deck), (Card{Card::Suit::Heart, Card::Value::Ace}));
  SceneDeck::GiveBack(deck, {Card::Suit::Club, Card::Value::Nothing});
  SceneDeck::GiveBack(deck, {Card::Suit::Heart, Card::Value::Ace});
  // One card was drawn and one came back; the card with the value Nothing was ignored.
  EXPECT_EQ(deck.size(), 2);
  SceneDeck::PutOnTop(deck, {Card::Suit::Heart, Card::Value::Ace});
  EXPECT_EQ(deck.front(), (Card{Card::Suit::Heart, Card::Value::Ace}));
  deck.clear();
  // Drawing from an empty deck throws, so a caller has to make sure that cards are left.
  EXPECT_THROW(SceneDeck::Draw(deck), std::logic_error);
}

}  // namespace
}  // namespace tindlewick
