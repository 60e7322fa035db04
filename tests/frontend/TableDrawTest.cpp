#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "frontend/table/TableDeck.h"
#include "frontend/table/VPGameMainBase.h"
#include "helpers/RandomHelper.h"
#include "poker/PokerCF.h"
#include "rulebook/rules/HandDetector.h"
#include "support/PanelGame.h"

namespace tindlewick {
namespace {

constexpr int kJacksOrBetter = 1;
constexpr int kDeucesWild = 2;
/// A deck of 53 cards.
constexpr int kJokerPoker = 4;
constexpr int kLuckyShuffles = 2;

/// Holds none to four cards, at places that move from round to round.
HoldPattern HoldFor(int round) {
  HoldPattern hold{};
  for (int i = 0; i < round % kHandSize; ++i) hold[(round / kHandSize + i) % kHandSize] = true;
  return hold;
}

int Held(const HoldPattern& hold) { return static_cast<int>(std::ranges::count(hold, true)); }

/// The draw of one shared deck, told plainly: each hand in turn takes the top cards of the deck, under which the
/// discards lie, and the lucky draw shuffles the cards above the discards. The table must draw just so wherever a hand
/// does not run out of those.
std::vector<Hand> PlainDraw(const std::vector<Card>& rest, const Hand& dealt, const HoldPattern& hold, int hands,
                            bool lucky) {
  std::deque<Card> deck(rest.begin(), rest.end());
  auto above = static_cast<std::ptrdiff_t>(deck.size());
  for (int i = 0; i < kHandSize; ++i) {
    if (!hold[i]) deck.push_back(dealt[i]);
  }
  std::vector<Hand> drawn;
  for (int h = 0; h < hands; ++h) {
    for (int shuffles = 0; lucky && shuffles < kLuckyShuffles; ++shuffles) {
      Hand candidate;
      int filled = 0;
      for (int i = 0; i < kHandSize; ++i) {
        if (hold[i]) candidate[filled++] = dealt[i];
      }
      for (int i = 0; filled < kHandSize; ++i) candidate[filled++] = deck[i];
      if (!HandDetector::GetHandCombination(*Table().CurrentPaytable, candidate).IsNone()) break;
      std::vector<Card> top(deck.begin(), deck.begin() + above);
      RandomHelper::Confuse(top);
      std::ranges::copy(top, deck.begin());
    }
    Hand hand = dealt;
    for (int i = 0; i < kHandSize; ++i) {
      if (hold[i]) continue;
      hand[i] = deck.front();
      deck.pop_front();
      above = std::max<std::ptrdiff_t>(above - 1, 0);
    }
    drawn.push_back(hand);
  }
  return drawn;
}

/// One round as the player saw it.
struct Round {
  Hand dealt{};
  HoldPattern hold{};
  /// The deck between the deal and the draw.
  std::vector<Card> rest;
  /// In the order in which they draw: the main hand first.
  std::vector<Hand> hands;
  /// The seed of the draw's shuffles.
  std::uint64_t drawSeed = 0;
  bool lucky = false;
};

struct RichPlayer {
  RichPlayer()
      : app(PanelGame::Regular([] {
          PlayerGD::w().CoinCount = 10'000'000;
          PlayerGOD::w().FlipSpeedIndex = 2;
        })) {
    game.ReachLobby();
  }

  Round Play(std::uint64_t seed, const HoldPattern& hold, bool lucky) {
    RandomHelper::Seed(seed);
    game.Deal();
    Round round{.dealt = game.HandsOnShow().back(), .hold = hold, .rest = Table().GetDeck().Cards()};
    for (int i = 0; i < kHandSize; ++i) {
      if (hold[i]) game.TapCard(i);
    }
    PlayerGOD::w().LucklyTimes = lucky ? 10 : 0;
    round.lucky = lucky;
    // The tap is the first thing that the next frame does, so the draw's shuffles start from this seed.
    round.drawSeed = seed ^ 0x5eed;
    RandomHelper::Seed(round.drawSeed);
    game.Draw();
    round.hands = game.HandsOnShow();
    std::ranges::rotate(round.hands, round.hands.end() - 1);
    return round;
  }

  Driver app;
  PanelGame game{app};
};

std::vector<Hand> PlainDrawOf(const Round& round) {
  RandomHelper::Seed(round.drawSeed);
  return PlainDraw(round.rest, round.dealt, round.hold, std::ssize(round.hands), round.lucky);
}

/// Suit and value: the wild cards share an index.
using CardKey = std::pair<Card::Suit, Card::Value>;

std::set<CardKey> KeysOf(const Hand& hand) {
  std::set<CardKey> keys;
  for (const Card& card : hand) keys.emplace(card.suit, card.value);
  return keys;
}

// Up to nine hands, and ten that hold a card, never run out of the cards above the discards.
TEST(TableDraw, HandsThatDoNotRunOutOfUnseenCardsDrawAsOneSharedDeck) {
  RichPlayer at;
  for (const int level : {kJacksOrBetter, kJokerPoker}) {
    at.game.OpenMachine(level, 1);
    for (int hands = 1; hands <= PokerCF::MaxHandCount; ++hands) {
      for (int round = 0; round < 10; ++round) {
        const std::uint64_t seed = 100 * level + 10 * hands + round;
        const Round played = at.Play(seed, HoldFor(round), round % 3 != 0);
        std::vector<Hand> plain = PlainDrawOf(played);
        ASSERT_EQ(played.hands.size(), plain.size());
        ASSERT_TRUE(DeckIsWhole());
        if (hands < PokerCF::MaxHandCount || Held(played.hold) > 0) {
          EXPECT_EQ(played.hands, plain) << "level " << level << ", " << hands << " hands, seed " << seed;
          continue;
        }
        // Ten hands that hold nothing: all but the last draw as before, and the last takes the same unseen cards
        // first, in another order when its lucky draw has shuffled them.
        const int unseen = std::ssize(played.rest) - (hands - 1) * kHandSize;
        EXPECT_TRUE(std::equal(played.hands.begin(), played.hands.end() - 1, plain.begin())) << "seed " << seed;
        EXPECT_TRUE(std::is_permutation(played.hands.back().begin(), played.hands.back().begin() + unseen,
                                        plain.back().begin()))
            << "seed " << seed;
      }
      at.app.Tap("SelectHand");
    }
    at.game.BackToLobby();
  }
}

TEST(TableDraw, NoHandOfTenDrawsACardThatItHasThrownAway) {
  RichPlayer at;
  for (const int level : {kJacksOrBetter, kDeucesWild, kJokerPoker}) {
    at.game.OpenMachine(level, PokerCF::MaxHandCount);
    for (int round = 0; round < 40; ++round) {
      const std::uint64_t seed = 1000 * level + round;
      const Round played = at.Play(seed, HoldFor(round), round % 2 == 0);
      ASSERT_EQ(std::ssize(played.hands), PokerCF::MaxHandCount);
      ASSERT_TRUE(DeckIsWhole()) << "seed " << seed;

      std::set<CardKey> onTheTable;
      for (const Hand& hand : played.hands) {
        const std::set<CardKey> cards = KeysOf(hand);
        EXPECT_EQ(cards.size(), hand.size()) << "seed " << seed;
        for (int i = 0; i < kHandSize; ++i) {
          if (played.hold[i]) {
            EXPECT_EQ(hand[i], played.dealt[i]) << "seed " << seed;
          } else {
            EXPECT_THAT(played.dealt, testing::Not(testing::Contains(hand[i]))) << "seed " << seed;
          }
        }
        onTheTable.insert(cards.begin(), cards.end());
      }
      // Every card above the discards was drawn before any hand drew one that another hand holds.
      const int drawn = PokerCF::MaxHandCount * (kHandSize - Held(played.hold));
      const int unseen = std::ssize(played.rest);
      EXPECT_EQ(std::ssize(onTheTable), Held(played.hold) + std::min(drawn, unseen)) << "seed " << seed;
    }
    at.game.BackToLobby();
  }
}

// The double-up takes the first card that is not wild and sends each card it takes under the deck; a deck of wild
// cards alone has none to give, and stays as it was.
TEST(TableDeck, ADoubleUpCardIsTheFirstNaturalOneOffTheTop) {
  constexpr Card kJoker{Card::Suit::Spade, Card::Value::Joker};
  constexpr Card kWildTwo{Card::Suit::Heart, Card::Value::WildTwo};
  constexpr Card kNine{Card::Suit::Club, Card::Value::Nine};
  constexpr Card kAce{Card::Suit::Diamond, Card::Value::Ace};
  TableDeck deck(std::array{kJoker, kWildTwo, kNine, kAce});
  EXPECT_EQ(deck.DealNatural(), kNine);
  EXPECT_EQ(deck.Cards(), (std::vector{kAce, kJoker, kWildTwo, kNine}));

  TableDeck wild(std::array{kJoker, kWildTwo});
  EXPECT_EQ(wild.DealNatural(), std::nullopt);
  EXPECT_EQ(wild.Cards(), (std::vector{kJoker, kWildTwo}));
}

}  // namespace
}  // namespace tindlewick
