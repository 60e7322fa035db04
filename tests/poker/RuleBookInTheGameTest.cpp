#include <gmock/gmock.h>

#include "rulebook/paytables/Paytables.h"
#include "services/analytics/AnalyticsTokens.h"
#include "support/Driver.h"

namespace tindlewick {
namespace {

TEST(Paytables, KeepTheDealTokensOfTheirCreation) {
  AnalyticsTokens::Set({{"HANDS_PLAYED_2_WAYS_ROYAL", "abc123"}, {"MULTI_HANDS_PLAYED_2_WAYS_ROYAL", "def456"}});
  const auto earlier = Paytables::Create("PT2WaysRoyal");
  AnalyticsTokens::Set({});

  EXPECT_EQ(earlier->dealTrackingID, "abc123");
  EXPECT_EQ(earlier->dealTrackingIDMulti, "def456");
  EXPECT_EQ(Paytables::Create("PT2WaysRoyal")->dealTrackingID, "HANDS_PLAYED_2_WAYS_ROYAL");
}

TEST(SelfTest, TestsTwentySevenMachinesAndFindsEveryRow) {
  Driver game;
  game.otherLogLines.clear();
  game.Show("<node name='Tester'><AITester/></node>");
  game.Step(2);

  EXPECT_THAT(game.errors, testing::IsEmpty());
  const std::vector<std::string>& lines = game.otherLogLines;
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines.front(), "Testing Paytable: PTJacksOrBetter");
  EXPECT_EQ(lines.back(), "Testing Paytable: PT2WaysRoyal");
}

}  // namespace
}  // namespace tindlewick
