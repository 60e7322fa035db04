/*
 * Tests the random helpers for fairness, repeatability and bounds. The fairness tests count
 * results through ChiSquare and compare the statistic with a limit. They seed the shared generator
 * first, because a different sequence could exceed a limit by chance. The rest fixes what happens
 * at the edges: empty ranges, requests that cannot be met, and use from two threads.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>
#include <thread>

#include "helpers/RandomHelper.h"

namespace tindlewick {
namespace {

using namespace testing;
using namespace RandomHelper;

/// Pearson's statistic for `outcomes` equally likely results, all of which must turn up.
template <class Draw>
double ChiSquare(std::size_t outcomes, Draw draw) {
  // Each outcome is expected 2000 times, so 24 outcomes take 48,000 draws.
  constexpr double kExpected = 2000;
  std::map<decltype(draw()), int> counts;
  for (std::size_t i = 0; i < outcomes * kExpected; ++i) ++counts[draw()];
  EXPECT_EQ(counts.size(), outcomes);
  double statistic = 0;
  for (const auto& [outcome, count] : counts) statistic += (count - kExpected) * (count - kExpected) / kExpected;
  return statistic;
}

// The limits are those that a fair draw passes 999 times in 1000.
TEST(Random, EveryOrderOfAShuffleIsEquallyLikely) {
  Seed(1);
  const auto shuffled = [] {
    std::vector cards{0, 1, 2, 3};
    return Confuse(cards);
  };
  // Four cards have 4! = 24 orders, which leaves 23 degrees of freedom for the limit.
  EXPECT_LT(ChiSquare(24, shuffled), 49.7);
}

TEST(Random, EveryPickOfDistinctElementsIsEquallyLikely) {
  Seed(2);
  // The order of the pick counts, so there are 5 * 4 = 20 outcomes rather than 10.
  EXPECT_LT(ChiSquare(20, [] { return Get(std::vector{0, 1, 2, 3, 4}, 2); }), 43.8);
}

TEST(Random, ABoundedDrawIsFairEvenForAHugeBound) {
  Xoshiro generator(3);
  // Without rejection, multiples of 3 would come twice as often as the other remainders.
  EXPECT_LT(ChiSquare(3, [&] { return generator.Below(3u << 30) % 3; }), 13.8);
}

TEST(Random, ASeedRepeatsTheSequenceAndItsForks) {
  const auto run = [](std::uint64_t seed) {
    Seed(seed);
    // A braced list is evaluated from left to right, which fixes the order of the two forks and
    // the draw.
    return std::vector<std::uint64_t>{Fork()(), Fork()(), static_cast<std::uint64_t>(Random(0, INT_MAX))};
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
  EXPECT_NE(run(7)[0], run(7)[1]);
}

TEST(Random, DrawsStayWithinTheirBounds) {
  Seed(4);
  std::set<int> positive, negative;
  for (int i = 0; i < 500; ++i) {
    positive.insert(Random(3, 6));
    // The bound farther from zero is the one included when the range is positive, but here -3 is
    // excluded and 0 included.
    negative.insert(Random(-3, 0));
    EXPECT_THAT(Random(1.5, 2.5), AllOf(Ge(1.5), Lt(2.5)));
    EXPECT_THAT(Random(-1.f, 1.f), AllOf(Ge(-1.f), Le(1.f)));
    // This range is wider than an int can hold, so its width must not be computed in int.
    EXPECT_LT(Random(INT_MIN, INT_MAX), INT_MAX);

    std::vector cards{0, 1, 2, 3, 4};
    EXPECT_THAT(Confuse(cards, 2), ElementsAre(0, 1, _, _, _));
    // Splits 20 into 4 parts of 3 to 7 each, which is possible because 20 lies between 12 and 28.
    const std::vector<int> parts = Alloc(20, 4, 7, 3);
    EXPECT_THAT(parts, AllOf(SizeIs(4), Each(AllOf(Ge(3), Le(7)))));
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 20);
  }
  EXPECT_THAT(positive, ElementsAre(3, 4, 5));
  EXPECT_THAT(negative, ElementsAre(-2, -1, 0));
  EXPECT_EQ(Random(3, 3), 3);
}

TEST(Random, ShortListsAndImpossibleRequests) {
  std::vector list{5, 6, 7};
  EXPECT_THAT(Confuse(list, 9), ElementsAre(5, 6, 7));
  EXPECT_THAT(Get(list, 3), ElementsAre(5, 6, 7));
  EXPECT_THAT(Get(list, 0), testing::IsEmpty());
  // Passing true removes the picked element, so three calls empty the list and the fourth returns
  // 0. The weighted pick after it relies on that empty list.
  EXPECT_THAT((std::vector{Get(list, true), Get(list, true), Get(list, true), Get(list, true)}),
              UnorderedElementsAre(5, 6, 7, 0));
  EXPECT_THROW(GetByWeight(list, std::identity()), std::out_of_range);
  EXPECT_THAT(Alloc(2, 3), testing::IsEmpty());
  // Two parts of at most 4 reach only 8, so 10 cannot be shared out.
  EXPECT_THAT(Alloc(10, 2, 4), testing::IsEmpty());
  EXPECT_THAT(CreateIndexs(3, 5, 8), UnorderedElementsAre(5, 6, 7));
  EXPECT_THAT(CreateIndexs(4, 5, 8), testing::IsEmpty());
}

TEST(Random, WeightsSetTheOddsAndMayThemselvesDraw) {
  Seed(5);
  std::map<int, int> counts;
  // The weight function draws from the same generator during the pick. Random(0, 1) excludes 1 and
  // adds nothing, so the odds stay 1 to 0 to 3 and the last element is due 3000 of 4000 times.
  for (int i = 0; i < 4000; ++i) ++counts[GetByWeight(std::vector{1, 0, 3}, [](int w) { return w + Random(0, 1); })];
  EXPECT_EQ(counts[0], 0);
  EXPECT_NEAR(counts[3], 3000, 100);
}

TEST(Random, ThreadedShufflesLoseNoCard) {
  const auto shuffle = [] {
    std::vector<int> deck = CreateIndexs(52, 0, 52);
    for (int i = 0; i < 500; ++i) Confuse(deck);
    EXPECT_THAT(std::set(deck.begin(), deck.end()), SizeIs(52));
  };
  const std::jthread trainer(shuffle);
  shuffle();
}

}  // namespace
}  // namespace tindlewick
