#include <gmock/gmock.h>

#include <limits>

#include "scenes/game/TableTexts.h"

namespace tindlewick {
namespace {

struct TextCase {
  friend void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.coins << " coins, " << c.won << " won with " << c.uncounted << " credits to count";
  }

  std::int64_t coins;
  std::int64_t perCredit;
  std::int64_t won;
  std::int64_t uncounted;
  const char* cash;
  const char* credits;
  /// Empty for none.
  const char* win;
};

class BarTexts : public testing::TestWithParam<TextCase> {};

// The balance holds the whole win already: what the ticker has still to count is left out of the cash and credits.
TEST_P(BarTexts, ShowTheBalanceLessWhatTheTickerHasStillToCount) {
  const TextCase& c = GetParam();
  WinTicker ticker;
  ticker.justWonCoins = c.won;
  ticker.justWonCredits = c.uncounted;
  const TableTexts texts = TableTexts::Of(c.coins, c.perCredit, 3, ticker);
  EXPECT_EQ(texts.bet, "BET 3");
  EXPECT_EQ(texts.cash, c.cash);
  EXPECT_EQ(texts.credits, c.credits);
  EXPECT_EQ(texts.win.value_or(""), c.win);
}

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(Scenes, BarTexts,
                         testing::Values(TextCase{2000, 5, 0, 0, "CASH $20.00", "CREDIT 400", ""},
                                         TextCase{2103, 5, 100, 14, "CASH $20.33", "CREDIT 406", "WIN 6"},
                                         TextCase{2103, 5, 100, 0, "CASH $21.03", "CREDIT 420", "WIN 20"},
                                         // A balance that another screen has spent below the win shows nothing.
                                         TextCase{30, 5, 100, 20, "CASH $0.00", "CREDIT 0", "WIN 0"},
                                         TextCase{kMost, 1, kMost, kMost, "CASH $0.00", "CREDIT 0", "WIN 0"}));

TEST(BarTexts, TheCreditButtonShowsTheValueOfACredit) {
  EXPECT_EQ(TableTexts::Of(0, 5, 1, {}).creditValue, "5¢");
  EXPECT_EQ(TableTexts::Of(0, 2'500'000, 1, {}).creditValue, "$25k");
}

}  // namespace
}  // namespace tindlewick
