/*
 * Plays six rounds at each machine and number of hands and checks the coins against the pays on
 * the screen. The stake must leave the balance on the deal, and after the draw the balance must
 * have changed by the pays shown less that stake.
 */
#include <gmock/gmock.h>

#include "poker/PokerCF.h"
#include "support/ScenesGame.h"

namespace tindlewick {
namespace {

struct Table {
  std::string_view machine;
  int hands;
};

void PrintTo(const Table& table, std::ostream* out) { *out << table.machine << " with " << table.hands << " hands"; }

std::vector<Table> EveryTable() {
  std::vector<Table> tables;
  for (const std::string_view machine : PokerCF::UsedLevelIds) {
    // This entry has no paytable to play.
    if (machine == "Other") continue;
    // Zero hands stands for the single-hand table.
    for (const int hands : {0, 3, 5, 10}) tables.push_back({machine, hands});
  }
  // The machine that the level map leaves out.
  for (const int hands : {0, 3, 5, 10}) tables.push_back({"PTDeucesWildBonusPoker", hands});
  return tables;
}

class EveryMachine : public testing::TestWithParam<Table> {};

TEST_P(EveryMachine, PaysWhatTheCardsOnTheScreenMakeLessTheBet) {
  Driver app(ScenesGame::Table(GetParam().machine, GetParam().hands));
  ScenesGame game(app);
  // Three credits a hand: a column that no machine pays as a multiple of the first.
  for (int taps = 0; taps < 2; ++taps) app.Tap(game.IsMulti() ? "BetPerHand" : "Bet1");
  for (int round = 0; round < 6; ++round) {
    const std::int64_t before = SceneCoins();
    const std::int64_t stake = game.Stake();
    game.Deal();
    EXPECT_EQ(SceneCoins(), before - stake);
    game.HoldPairs();
    game.Draw();
    const std::int64_t pays = game.PayOnShow();
    // The coins are read only after the ticker has finished, as the win may still be counting up.
    game.WaitForTicker();
    ASSERT_EQ(SceneCoins() - before, pays - stake) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryMachine, testing::ValuesIn(EveryTable()),
                         [](const testing::TestParamInfo<Table>& info) {
                           // The number of hands keeps the names of one machine's four tests
                           // apart.
                           return std::string(info.param.machine) + "_" + std::to_string(info.param.hands);
                         });

}  // namespace
}  // namespace tindlewick
