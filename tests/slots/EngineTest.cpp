/*
 * Builds symbols, reels and engines by hand and checks them without a screen or a workbook. Plain
 * and Wild make the symbols, MakeEngine fills an engine with empty cells and one current spin
 * group, and Show overwrites cells when a test needs a known outcome. The first tests cover
 * matching, keys and pay sums, the later ones the strips that reels draw from and the engine's
 * locks, retries, pay lines and grid walk.
 */
#include <gmock/gmock.h>

#include "helpers/RandomHelper.h"
#include "slots/engine/Matchers.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = std::shared_ptr<const ReelItem>;

// The default mask lets any wild stand in for the symbol. With WildMask::None even a wild of all
// masks is refused, which is how scatter below is kept out of wild matches.
Item Plain(ReelItemType id, WildMask mask = WildMask::AllWilds) { return std::make_shared<ReelItem>(id, mask); }
Item Wild(WildMask mask = WildMask::AllWilds, ReelItemType id = ReelItemType::Wild) {
  return std::make_shared<ReelItem>(id, mask, true);
}

// Symbols are held by shared pointer and the tests compare those pointers, so an expected strip
// has to name these same objects; a second Plain(ReelItemType::A) would not be equal to a.
const Item a = Plain(ReelItemType::A), b = Plain(ReelItemType::B), c = Plain(ReelItemType::C),
           d = Plain(ReelItemType::D), e = Plain(ReelItemType::E), f = Plain(ReelItemType::F), wild = Wild(),
           scatter = Plain(ReelItemType::Scatter, WildMask::None);

TEST(ReelItems, MatchAsTheirMasksSay) {
  struct Case {
    Item first, second;
    bool matches;
  };
  // Masks decide between a wild and another symbol, and the same id does not help two wilds whose
  // masks are Wild1 and Wild2. Plain symbols of one id match although their groups differ. Custom
  // symbols are the exception among wilds: two named Crown match in spite of different masks,
  // because their keys are equal.
  const Case cases[] = {
      {Wild(WildMask::Wild1), Wild(WildMask::Wild2), false},
      {Wild(WildMask::Wild1), Wild(WildMask::None), true},
      {Wild(WildMask::Wild1), Wild(WildMask::AllWilds), true},
      {Plain(ReelItemType::A, WildMask::None), Wild(), false},
      {Plain(ReelItemType::A, WildMask::Wild3), Wild(WildMask::Wild3), true},
      {Plain(ReelItemType::A, WildMask::Wild3), Wild(WildMask::Wild2), false},
      {std::make_shared<ReelItem>(ReelItemType::A, GroupMask::Group1, WildMask::None, false),
       std::make_shared<ReelItem>(ReelItemType::A, GroupMask::Group2, WildMask::Wild1, false), true},
      {a, b, false},
      {a, nullptr, false},
      {Wild(WildMask::Wild1, ReelItemType::Wild1), Wild(WildMask::Wild2, ReelItemType::Wild1), false},
      {std::make_shared<CustomReelItem<std::string>>("Crown", WildMask::Wild1, true),
       std::make_shared<CustomReelItem<std::string>>("Crown", WildMask::Wild2, true), true},
      {std::make_shared<CustomReelItem<std::string>>("Crown"), std::make_shared<CustomReelItem<std::string>>("Bell"),
       false},
      {std::make_shared<CustomReelItem<std::string>>("Crown"), wild, true},
  };
  for (const Case& test : cases) {
    const std::string names = test.first->GetStringKey() + " and " + (test.second ? test.second->GetStringKey() : "");
    EXPECT_EQ(test.first->Matches(test.second.get()), test.matches) << names;
    // Matching has to give the same answer from both sides, so the pair is asked again in reverse,
    // except where the second symbol is null and has no side to ask.
    if (test.second) {
      EXPECT_EQ(test.second->Matches(test.first.get()), test.matches) << names;
    }
  }
  EXPECT_EQ(CustomReelItem<int>(4).GetStringKey(), "4");
  EXPECT_EQ(TypeOf(nullptr), ReelItemType::None);
}

Cells<ReelItem> CellsOf(const std::vector<Item>& symbols) {
  Cells<ReelItem> cells;
  for (const Item& symbol : symbols) {
    // A cell of its own for each symbol, even when the list repeats one, so the number in the key
    // counts places.
    cells.push_back(std::make_shared<MatchItem<ReelItem>>());
    cells.back()->SetId(symbol);
  }
  return cells;
}

TEST(ReelItems, KeyAListByItsFirstPlainSymbol) {
  // The key is the cell count and the first symbol that is not wild: wild, a, wild gives 3 and A.
  // A list of wilds alone falls back to the wild's own name.
  EXPECT_EQ(SlotsCoreTools::GetLineMatchKey<ReelItem>(CellsOf({wild, a, wild})), "3_A");
  EXPECT_EQ(SlotsCoreTools::GetLineMatchKey<ReelItem>(CellsOf({wild, wild})), "2_Wild");
  EXPECT_EQ(SlotsCoreTools::GetLineMatchKey<ReelItem>(CellsOf({wild, b, b})), "3_B");
  EXPECT_EQ(LineMatchType<ReelItem>(std::make_shared<CustomReelItem<std::string>>("Cherry"), 4, 1).Key(), "4_Cherry");
}

TEST(SpinResults, AddUpTheirPaysAndKeepData) {
  SpinResult<ReelItem> result(std::make_shared<SpinInput>(SlotSpinType::User, 5));
  result.AddMatch(MatchResultPtr<ReelItem>(std::make_shared<ItemMatchResult<ReelItem>>("five", 5, Cells<ReelItem>{})));
  // The null entry in the list is passed over: 5 + 2.5 makes 7.5, and two matches are kept.
  result.AddMatch(std::vector<MatchResultPtr<ReelItem>>{
      std::make_shared<ItemMatchResult<ReelItem>>("half", 2.5, Cells<ReelItem>{}), nullptr});
  EXPECT_EQ(result.PayOutSum, 7.5);
  EXPECT_EQ(result.AllMatch.size(), 2u);

  result.AddData("bonus", 1);
  result.AddData("bonus", 2);
  result.AddData("", 3);
  // The second value stored under one key replaces the first. A key that was not stored answers
  // false with a zero value instead of failing.
  EXPECT_EQ(result.TryGet<int>("bonus"), (CTuple<bool, int>{true, 2}));
  EXPECT_EQ(result.TryGet<int>("other"), (CTuple<bool, int>{false, 0}));
  result.Clearn();
  EXPECT_EQ(result.PayOutSum, 0);
  EXPECT_THAT(result.AllMatch, IsEmpty());
  EXPECT_EQ(result.TryGet<int>("bonus").A, false);
}

/// An engine of `reels` with a cell in every place, each reel drawing from `group`.
std::unique_ptr<SlotsEngine<ReelItem>> MakeEngine(const std::vector<int>& reels, const SpinGroup<ReelItem>& group) {
  auto engine = std::make_unique<SlotsEngine<ReelItem>>(reels);
  for (int reel = 0; reel < std::ssize(reels); ++reel) {
    for (int row = 0; row < reels[reel]; ++row) engine->SetItem(reel, row, std::make_shared<MatchItem<ReelItem>>());
    // The last argument makes the group current, so the reel has its strip at once and the engine
    // can spin without a SwapSpinGroup.
    engine->Reels()[reel]->AddSpinGroup("Normal", group, true);
  }
  return engine;
}

/// Puts `symbols[reel][row]` into the cells.
void Show(ISlotsEngine<ReelItem>& engine, const std::vector<std::vector<Item>>& symbols) {
  // The lists may be shorter than the grid: {{a}, {a}, {a}} sets row 0 of three reels and leaves
  // the other rows as they were.
  for (int reel = 0; reel < std::ssize(symbols); ++reel) {
    for (int row = 0; row < std::ssize(symbols[reel]); ++row) engine.GetItem(reel, row)->SetId(symbols[reel][row]);
  }
}

std::vector<Item> Strip(const Reel<ReelItem>& reel) { return reel.randomReelItems; }

TEST(Reels, BuildTheirStripFromReducedPositiveWeights) {
  Reel<ReelItem> reel(0, 3);
  // Weights that are not positive are dropped first, then the rest are divided by their greatest
  // common divisor: 10, 20, 30 become 1, 2, 3. In the case -4, 6, 3 the divisor is 3, giving 2 and
  // 1; had the 4 counted, nothing could be divided.
  const std::pair<SpinGroup<ReelItem>, std::vector<Item>> cases[] = {
      {{{a, 10}, {b, 20}, {c, 30}}, {a, b, b, c, c, c}},
      {{{a, 4}, {b, 6}}, {a, a, b, b, b}},
      {{{a, 7}}, {a}},
      {{{a, 0}, {b, 0}}, {}},
      {{{a, -4}, {b, 6}, {c, 3}}, {b, b, c}},
      {{{a, 0}, {b, 4}}, {b}},
  };
  for (const auto& [group, strip] : cases) {
    // One reel and one group name serve all the cases, so each case also checks that adding a
    // group again replaces the earlier one.
    reel.AddSpinGroup("g", group, true);
    EXPECT_EQ(Strip(reel), strip);
  }
  reel.RemoveSpinGrop("g");
  // Swapping to a removed group changes nothing: the strip is still the last case's single b, and
  // the name stays.
  reel.SwapSpinGroup("g");
  EXPECT_EQ(Strip(reel), (std::vector<Item>{b}));
  EXPECT_EQ(reel.NowSpinGroup, "g");
}

TEST(Reels, WithoutSymbolsLeaveTheirCellsAlone) {
  // A weight of 0 leaves an empty strip, so there is nothing to draw and the cell keeps its null
  // symbol.
  auto engine = MakeEngine({2}, {{a, 0}});
  engine->Spin(std::make_shared<SpinInput>(SlotSpinType::User, 1));
  EXPECT_EQ(engine->GetItem(0, 0)->Id, nullptr);
  EXPECT_EQ(engine->GetItem(0, 5), nullptr);
  EXPECT_EQ(engine->GetItem(-1, 0), nullptr);
}

TEST(Engines, KeepLockedCellsAndStillPayThem) {
  RandomHelper::Seed(3);
  auto engine = MakeEngine({3, 3, 3}, {{a, 1}, {b, 1}, {c, 1}, {d, 1}});
  engine->AddMatchTypes({std::make_shared<LineMatchType<ReelItem>>(a, 3, 10)});
  engine->AddPayLines({std::make_shared<SlotsPayLine<ReelItem>>(1, std::vector{0, 0, 0})});
  engine->AddMatcher(std::make_shared<LineMatcher<ReelItem>>());
  const auto input = std::make_shared<SpinInput>(SlotSpinType::User, 1);
  // The first spin puts a symbol into every cell; Show then sets row 0, the row that the pay line
  // crosses.
  engine->Spin(input);
  Show(*engine, {{a}, {a}, {a}});

  // An empty list means the whole grid, for locking here and for unlocking below. The three a stay
  // in place, and the line pays 10 on each spin because locked cells are still matched.
  engine->SetLockMap(true, {});
  for (int spin = 0; spin < 5; ++spin) EXPECT_EQ(engine->Spin(input)->PayOutSum, 10);

  engine->SetLockMap(false, {});
  // The pairs are reel and row. Reel 7 does not exist and is passed over, while the lock on reel
  // 2, row 1 still takes hold.
  engine->SetLockMap(true, {{2, 1}, {7, 0}});
  const Item kept = engine->GetItem(2, 1)->Id;
  // With four symbols of equal weight an independent draw differs from the one before about three
  // times in four, near 30 of 40 spins, so more than 10 changes shows that the unlocked cell is
  // drawn again.
  int changes = 0;
  for (int spin = 0; spin < 40; ++spin) {
    const Item before = engine->GetItem(0, 0)->Id;
    engine->Spin(input);
    changes += before != engine->GetItem(0, 0)->Id;
    ASSERT_EQ(engine->GetItem(2, 1)->Id, kept);
  }
  EXPECT_GT(changes, 10);
  engine->SetLockMap(false, {{2, 1}});
  EXPECT_THAT(engine->ItemLockMap()[2], ElementsAre(false, false, false));
}

/// Refuses every outcome, and counts.
class Choosy : public SlotsEngine<ReelItem> {
 public:
  using SlotsEngine::SlotsEngine;
  int attempts = 0, finishes = 0;
  // Addresses only, not owned. Refused results may be gone by the time the test looks, so it
  // compares the last address and follows none.
  std::vector<SpinResult<ReelItem>*> results;

 protected:
  bool ResultEvaluate(const ISpinInput&, const SpinResult<ReelItem>& result) override {
    ++attempts;
    results.push_back(const_cast<SpinResult<ReelItem>*>(&result));
    return false;
  }
  void OnSpinFinish(const ISpinInput&, const SpinResult<ReelItem>&) override { ++finishes; }
};

TEST(Engines, SpinARefusedOutcomeTenTimesAtMost) {
  Choosy engine({1});
  // When the tenth outcome is refused too, the engine gives up and returns that one, and finishes
  // once for the whole spin instead of once per attempt.
  const SpinResultPtr<ReelItem> result = engine.Spin(std::make_shared<SpinInput>(SlotSpinType::User, 1));
  EXPECT_EQ(engine.attempts, 10);
  EXPECT_EQ(engine.finishes, 1);
  EXPECT_EQ(result.get(), engine.results.back());
}

TEST(Engines, ReplaceLinesByIdAndWalkTheirGridInOrder) {
  auto engine = MakeEngine({2, 2, 2}, {{a, 1}});
  engine->AddPayLines({std::make_shared<SlotsPayLine<ReelItem>>(1, std::vector{0, 0, 0}),
                       std::make_shared<SlotsPayLine<ReelItem>>(2, std::vector{1, 1, 1})});
  // The new line with id 1 takes the old one's position, so there are still two lines and index 0
  // holds the new rows. Its row 5 lies outside the grid and yields a null item. Removing the
  // unknown id 9 has no effect.
  engine->AddPayLines({std::make_shared<SlotsPayLine<ReelItem>>(1, std::vector{1, 0, 5})});
  engine->RemoveLines({9});
  ASSERT_EQ(engine->PayLines().size(), 2u);
  EXPECT_EQ(engine->PayLines()[0]->Line(), (std::vector{1, 0, 5}));
  EXPECT_EQ(engine->PayLines()[0]->Items()[2], nullptr);
  EXPECT_EQ(engine->PayLines()[0]->Items()[0], engine->GetItem(0, 1));

  std::vector<std::pair<int, int>> visited;
  // The walk goes down the rows of a reel before the next reel, and a false answer ends it. The
  // cell that answers false, reel 1 row 0, has been visited by then; row 1 and reel 2 have not.
  SlotsCoreTools::Foreach<ReelItem>(engine.get(), [&](int reel, int row, const Cell<ReelItem>&) {
    visited.emplace_back(reel, row);
    return reel != 1 || row != 0;
  });
  EXPECT_THAT(visited, ElementsAre(std::pair(0, 0), std::pair(0, 1), std::pair(1, 0)));
}

}  // namespace
}  // namespace tindlewick
