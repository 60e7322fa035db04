#include <gmock/gmock.h>

#include <limits>

#include "scenes/game/WinTicker.h"

namespace tindlewick {
namespace {

/// A win of `credits` counted in frames of one length.
struct TickCase {
  friend void PrintTo(const TickCase& c, std::ostream* out) { *out << c.frames << " frames of " << c.frame << " s"; }

  float frame;
  int frames;
  /// Credits counted by then.
  int counted;
};

class Ticker : public testing::TestWithParam<TickCase> {};

// The first credit counts in the first frame; then one each 0.05 s, and a long frame counts one all the same.
TEST_P(Ticker, CountsACreditATickAndNeverTwoInAFrame) {
  const TickCase& c = GetParam();
  constexpr int kCredits = 12;
  WinTicker ticker;
  ticker.StartTicker(kCredits * 5 + 3, 5);
  int counted = 0;
  for (int frame = 0; frame < c.frames; ++frame) counted += ticker.TickerCounts(c.frame);
  EXPECT_EQ(counted, c.counted);
  EXPECT_EQ(ticker.justWonCredits, kCredits - c.counted);
  EXPECT_EQ(ticker.CountedCredits(5), c.counted);
  EXPECT_EQ(ticker.IsTicking(), c.counted < kCredits);
  EXPECT_EQ(ticker.justWonCoins, kCredits * 5 + 3);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Ticker,
                         testing::Values(TickCase{1.0f / 64, 1, 1}, TickCase{1.0f / 64, 4, 1},
                                         TickCase{1.0f / 64, 5, 2}, TickCase{1.0f / 64, 41, 11}, TickCase{0.05f, 7, 7},
                                         TickCase{0.5f, 5, 5}, TickCase{0.5f, 30, 12}, TickCase{0, 30, 1}));

TEST(Ticker, ANewWinStartsAfreshAndWhatIsLeftNeverOverflows) {
  WinTicker ticker;
  ticker.StartTicker(100, 5);
  ticker.TickerCounts(0.01f);
  ticker.TickerCounts(0.01f);
  EXPECT_EQ(ticker.justWonCredits, 19);
  ticker.StartTicker(40, 5);
  EXPECT_EQ(ticker.justWonCredits, 8);
  EXPECT_TRUE(ticker.TickerCounts(0.01f));
  ticker.CollectTicker();
  EXPECT_FALSE(ticker.TickerCounts(1));
  EXPECT_EQ(ticker.CountedCredits(5), 8);

  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  ticker.StartTicker(kMost, 1);
  EXPECT_EQ(ticker.UncountedCoins(100), kMost);
}

}  // namespace
}  // namespace tindlewick
