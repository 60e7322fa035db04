#include "rulebook/trainers/HoldVerdict.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tindlewick {
namespace {

constexpr HoldPattern kNothing{};
constexpr HoldPattern kFirst{true};
constexpr HoldPattern kFirstTwo{true, true};

/// One judged deal: the best hold and the player's with their totals, every other hold totalling 0.
struct Deal {
  HoldPattern best;
  int bestTotal;
  HoldPattern player;
  int playerTotal;
  int wildCards;
  int bet;
  /// The mean pay of one draw over all holds, at the bet's pay column.
  double meanPay;
  bool panels;
  bool scenes;
};

int TotalOf(const Deal& deal, const HoldPattern& hold) {
  if (hold == deal.best) return deal.bestTotal;
  return hold == deal.player ? deal.playerTotal : 0;
}

TrainerResult PanelAnswer(const Deal& deal) {
  TrainerResult result{.WinPerc = deal.meanPay};
  for (const HoldPattern& hold : VPTrainer::GetAllCombines()) result.AllResult.push_back({hold, TotalOf(deal, hold)});
  std::ranges::stable_sort(result.AllResult, std::greater(), &TrainerResult::Entry::B);
  std::ranges::stable_partition(result.AllResult, [&](const auto& entry) { return entry.A == deal.best; });
  return result;
}

HoldTotals SceneAnswer(const Deal& deal) {
  HoldTotals totals;
  for (const HoldPattern& hold : VPTrainer::GetAllCombines()) totals.push_back({hold, TotalOf(deal, hold)});
  std::ranges::stable_sort(totals, {}, &HoldTotal::total);
  std::ranges::stable_partition(totals, [&](const HoldTotal& entry) { return entry.hold != deal.best; });
  return totals;
}

// The scenes' run divides its mean by the bet; the panels' does not.
TEST(HoldVerdict, TheTwoTablesPartOnlyAtTheirEdges) {
  const Deal deals[] = {
      // Where they agree.
      {kFirst, 1000, kFirst, 1000, 0, 1, 1, true, true},
      {kFirst, 1000, kFirstTwo, 930, 0, 1, 1, true, true},
      {kFirst, 1000, kFirstTwo, 920, 0, 1, 1, false, false},
      {kFirst, 1000, kFirstTwo, 910, 2, 1, 1, true, true},
      {kFirst, 1000, kFirstTwo, 910, 1, 1, 1, false, false},
      {kFirst, 1000, kFirstTwo, 910, 3, 1, 1, false, false},
      {kNothing, 1000, kNothing, 1000, 0, 1, 0.13, true, true},
      {kFirst, 1000, kNothing, 10, 0, 1, 0.15, false, false},
      // A loss of exactly 7.5 %, or 10 % with two wild cards: `<` on the panels, `<=` on the scenes.
      {kFirst, 1000, kFirstTwo, 925, 0, 1, 1, false, true},
      {kFirst, 1000, kFirstTwo, 900, 2, 1, 1, false, true},
      // Whose hold is empty: the best one on the panels, the player's on the scenes.
      {kNothing, 1000, kFirst, 10, 0, 1, 0.13, true, false},
      {kFirst, 1000, kNothing, 10, 0, 1, 0.13, false, true},
      // At five credits the panels' mean is five times the scenes'.
      {kNothing, 1000, kFirst, 10, 0, 5, 0.6, false, false},
      {kFirst, 1000, kNothing, 10, 0, 5, 0.6, false, true},
      // A best hold that pays nothing: no loss to measure on the scenes, no verdict but "not best" on the panels.
      {kFirst, 0, kFirstTwo, 0, 0, 1, 1, false, true},
  };
  for (const Deal& deal : deals) {
    const auto winPerc = static_cast<float>(deal.meanPay / deal.bet);
    EXPECT_EQ(HoldVerdict::IsGoodEnoughHold(PanelAnswer(deal), deal.player, deal.wildCards), deal.panels)
        << "deal " << &deal - deals;
    const HoldPattern accepted = HoldVerdict::AcceptedHold(SceneAnswer(deal), deal.player, deal.wildCards, winPerc);
    EXPECT_EQ(accepted, deal.scenes ? deal.player : deal.best) << "deal " << &deal - deals;
  }
}

TEST(HoldVerdict, AHoldMissingFromTheScenesTotalsCountsAsNothing) {
  EXPECT_EQ(HoldVerdict::CreditsOf({{}}, kFirst), 0);
}

}  // namespace
}  // namespace tindlewick
