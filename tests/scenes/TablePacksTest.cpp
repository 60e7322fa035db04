/*
 * A table of cases checks which pack name TablePacks::Offered returns for a count of plays, a
 * reading of the edges and the packs already seen. Each case passes through one parameterized
 * body, and PrintTo words the inputs for a failure report.
 */
#include <gmock/gmock.h>

#include "scenes/game/TablePacks.h"

namespace tindlewick {
namespace {

using TablePacks::Edges;

struct PackRuleCase {
  friend void PrintTo(const PackRuleCase& c, std::ostream* out) {
    *out << c.plays << (c.edges == Edges::Ranges ? " single-hand" : " multi-hand") << " starter seen " << c.seen.starter
         << " expert seen " << c.seen.expert;
  }

  int plays;
  Edges edges;
  TablePacks::Seen seen;
  const char* offered;
};

class PackRule : public testing::TestWithParam<PackRuleCase> {};

TEST_P(PackRule, OffersEachPackWithinTheTablesEdges) {
  const PackRuleCase& c = GetParam();
  EXPECT_EQ(TablePacks::Offered(c.plays, c.edges, c.seen), c.offered);
}

// Under Ranges a threshold stays open, so 1999 plays still give the starter pack. Under
// ExactCounts 201 plays no longer give what 200 did.
constexpr Edges kSingle = Edges::Ranges;
constexpr Edges kMulti = Edges::ExactCounts;

// From 2000 plays the expert pack displaces the starter pack, and having seen the expert one does
// not bring the starter one back.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PackRule,
    testing::Values(PackRuleCase{199, kSingle, {}, ""}, PackRuleCase{200, kSingle, {}, "starterPackStartDate"},
                    PackRuleCase{200, kMulti, {}, "starterPackStartDate"},
                    PackRuleCase{1999, kSingle, {}, "starterPackStartDate"}, PackRuleCase{201, kMulti, {}, ""},
                    PackRuleCase{1999, kSingle, {.starter = true}, ""},
                    PackRuleCase{2000, kSingle, {}, "expertPackStartDate"},
                    PackRuleCase{2000, kMulti, {}, "expertPackStartDate"},
                    PackRuleCase{2500, kSingle, {}, "expertPackStartDate"}, PackRuleCase{2001, kMulti, {}, ""},
                    PackRuleCase{2000, kSingle, {.expert = true}, ""},
                    PackRuleCase{10000, kSingle, {true, true}, "highrollerPackStartDate"},
                    PackRuleCase{20000, kMulti, {}, "highrollerPackStartDate"}));

}  // namespace
}  // namespace tindlewick
