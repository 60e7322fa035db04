/*
 * Checks the win matchers of the slots engine, first on small hand-made grids and then against
 * independent counts. A `Grid` owns an engine; tests add pays, put symbols into its cells with
 * `Show`, and run a matcher over it to read the wins back. Random grids are then paid by
 * `LineMatcher` and `NoLineMatcher`, and the sums compared with a plain count built on
 * `LongestRun` and `PayFor`. Last, a whole engine is spun many times and its pay and symbol counts
 * are held against the exact distribution worked out from the weights.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "helpers/RandomHelper.h"
#include "helpers/Xoshiro.h"
#include "slots/engine/Matchers.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = std::shared_ptr<const ReelItem>;

// Each symbol is one shared object and is told apart by its address: `LongestRun` compares the
// pointers and the spin test counts by them. A second object of the same type would count there as
// another symbol.
const Item a = std::make_shared<ReelItem>(ReelItemType::A), b = std::make_shared<ReelItem>(ReelItemType::B),
           c = std::make_shared<ReelItem>(ReelItemType::C), d = std::make_shared<ReelItem>(ReelItemType::D),
           e = std::make_shared<ReelItem>(ReelItemType::E), f = std::make_shared<ReelItem>(ReelItemType::F),
           wild = std::make_shared<ReelItem>(ReelItemType::Wild, true),
           scatter = std::make_shared<ReelItem>(ReelItemType::Scatter, WildMask::None);

/// A grid of `reels` × `rows` whose reels draw from `group`, with line and ways types for A to F and Wild.
class Grid {
 public:
  // The parentheses matter: `std::vector(3, 2)` is three reels of two rows, while braces would
  // list two reels of three and two rows.
  Grid(int reels, int rows) : engine(std::vector(reels, rows)) {
    for (int reel = 0; reel < reels; ++reel) {
      // Every position needs its cell before `Show` runs, as that writes through the pointer
      // `GetItem` returns.
      for (int row = 0; row < rows; ++row) engine.SetItem(reel, row, std::make_shared<MatchItem<ReelItem>>());
    }
  }

  // The outer list goes by reel and the inner one by row, so a written-out grid reads column by
  // column. The cells stay the same objects and just their symbols change, which lets a test show
  // several grids and still compare cells by pointer.
  void Show(const std::vector<std::vector<Item>>& symbols) {
    for (int reel = 0; reel < std::ssize(symbols); ++reel) {
      for (int row = 0; row < std::ssize(symbols[reel]); ++row) engine.GetItem(reel, row)->SetId(symbols[reel][row]);
    }
  }
  void Pay(const Item& symbol, int count, double pay) {
    engine.AddMatchTypes({std::make_shared<LineMatchType<ReelItem>>(symbol, count, pay)});
  }
  // Runs the matcher anew with a fresh result on each call and keeps the order in which it returns
  // the wins.
  std::vector<std::string> Keys(IMatcher<ReelItem>& matcher) {
    std::vector<std::string> keys;
    SpinResult<ReelItem> result(std::make_shared<SpinInput>(SlotSpinType::User, 1));
    for (const auto& win : matcher.DoMatch(engine, result)) keys.push_back(win->MatchType()->Key());
    return keys;
  }

  SlotsEngine<ReelItem> engine;
};

TEST(LineMatcher, PaysTheWholeRunFromTheFirstReel) {
  struct Case {
    std::vector<Item> line;
    std::vector<std::pair<Item, int>> types;
    std::vector<std::string> wins;
  };
  // The two narrow symbols carry different masks, so this wild does not stand in for this A: the
  // run ends after one cell and pays as `1_Wild`.
  const Item narrowWild = std::make_shared<ReelItem>(ReelItemType::Wild, WildMask::Wild1, true);
  const Item narrowA = std::make_shared<ReelItem>(ReelItemType::A, WildMask::Wild2);
  // A type pays when its count is the length of the whole run: four A against a type for three win
  // nothing, and A, wild, B is a run of two. Leading wilds join the symbol after them, but five
  // wilds pay as Wild, not as A. An empty first cell leaves no run, and an empty cell further on
  // ends it.
  const Case cases[] = {
      {{a, a, a, b, b}, {{a, 3}}, {"3_A"}},
      {{wild, a, a}, {{a, 3}}, {"3_A"}},
      {{wild, wild, wild, wild, wild}, {{a, 5}}, {}},
      {{wild, wild, wild, wild, wild}, {{wild, 5}}, {"5_Wild"}},
      {{a, a}, {{a, 3}}, {}},
      {{a, wild, b}, {{a, 2}}, {"2_A"}},
      {{a, wild, wild, b}, {{a, 3}}, {"3_A"}},
      {{a, a, a, a}, {{a, 3}}, {}},
      {{narrowWild, narrowA}, {{wild, 1}}, {"1_Wild"}},
      {{nullptr, a, a}, {{a, 2}}, {}},
      {{a, nullptr, a}, {{a, 1}}, {"1_A"}},
  };
  for (const Case& test : cases) {
    // The grid is one row high and as wide as the case, so a single pay line of zeros covers it
    // whole.
    Grid grid(static_cast<int>(test.line.size()), 1);
    for (const auto& [symbol, count] : test.types) grid.Pay(symbol, count, 1);
    grid.engine.AddPayLines({std::make_shared<SlotsPayLine<ReelItem>>(1, std::vector<int>(test.line.size(), 0))});
    std::vector<std::vector<Item>> columns;
    columns.reserve(test.line.size());
    for (const Item& symbol : test.line) columns.push_back({symbol});
    grid.Show(columns);
    LineMatcher<ReelItem> matcher;
    EXPECT_EQ(grid.Keys(matcher), test.wins) << testing::PrintToString(grid.Keys(matcher));
  }
}

TEST(LineMatcher, NamesTheCellsAndTheLineOfAWin) {
  Grid grid(3, 1);
  grid.Pay(a, 2, 4);
  grid.Show({{a}, {wild}, {b}});
  grid.engine.AddPayLines({std::make_shared<SlotsPayLine<ReelItem>>(7, std::vector{0, 0, 0})});
  SpinResult<ReelItem> result(std::make_shared<SpinInput>(SlotSpinType::User, 1));
  const auto wins = LineMatcher<ReelItem>().DoMatch(grid.engine, result);
  ASSERT_EQ(wins.size(), 1u);
  // The pay line is a member of the derived result, hence the cast.
  const auto* win = dynamic_cast<const LineMatchResult<ReelItem>*>(wins[0].get());
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->PayLine->Id(), 7);
  EXPECT_EQ(win->PayOut(), 4);
  // The items are the grid's own cells, the wild's included, and the B that ended the run is not
  // among them.
  EXPECT_THAT(win->Items(), ElementsAre(grid.engine.GetItem(0, 0), grid.engine.GetItem(1, 0)));
}

TEST(NoLineMatcher, PaysEveryLongestChain) {
  Grid grid(3, 3);
  grid.Pay(a, 3, 2);
  grid.Pay(b, 1, 1);
  // Reel 0 holds A, B, C from row 0 down. Its A goes on through either A of reel 1 to the one on
  // reel 2, which makes two chains of three. B finds no partner on reel 1 and pays as a chain of
  // one; C does the same but has no type.
  grid.Show({{a, b, c}, {a, a, d}, {a, e, f}});
  NoLineMatcher matcher;
  EXPECT_THAT(grid.Keys(matcher), ElementsAre("3_A", "3_A", "1_B"));
}

TEST(ItemsMatcher, PaysASetOfSymbolsAnywhere) {
  Grid grid(3, 3);
  // The condition gets the matcher itself and judges it by the hits of the current grid.
  const auto threeOrMore = [](const ItemsMatcher<ReelItem>& matcher) { return matcher.MatcheHit.size() >= 3; };
  // Position -1, -1 leaves both reel and row open. The wild in the first grid does not count as a
  // scatter: the win lists three cells, not four.
  ItemsMatcher<ReelItem> scatters("Scatters", 50, {MatchItem<ReelItem>(-1, -1)}, threeOrMore);
  scatters.NeedMatchs[0].SetId(scatter);
  SpinResult<ReelItem> result(std::make_shared<SpinInput>(SlotSpinType::User, 1));

  grid.Show({{scatter, a, wild}, {b, scatter, c}, {a, a, scatter}});
  const auto wins = scatters.DoMatch(grid.engine, result);
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->PayOut(), 50);
  EXPECT_EQ(wins[0]->Key(), "Scatters");
  EXPECT_THAT(wins[0]->Items(),
              ElementsAre(grid.engine.GetItem(0, 0), grid.engine.GetItem(1, 1), grid.engine.GetItem(2, 2)));

  grid.Show({{scatter, a, wild}, {b, scatter, c}, {a, a, b}});
  EXPECT_THAT(scatters.DoMatch(grid.engine, result), IsEmpty());

  // With the reel fixed at 1 and the row open, one of the five scatters counts, too few for a win.
  // The hits read 1 although earlier calls found more, so they start over with each call.
  scatters.NeedMatchs[0].SetPos(1, -1);
  grid.Show({{scatter, scatter, scatter}, {b, scatter, c}, {a, a, scatter}});
  EXPECT_EQ(scatters.DoMatch(grid.engine, result).size(), 0u);
  EXPECT_EQ(scatters.MatcheHit.size(), 1u);
}

// Against counts made the long way: every row of every reel, and every line read as a whole.

const std::vector<Item> kSymbols = {a, b, c, wild};

/// Pays 1 for two of a symbol, 5 for three and so on, wilds too.
double PayFor(int count, const Item& symbol) {
  // The power of five is multiplied by a factor from the symbol's id: three of a symbol give 5
  // times the factor, four give 25 times. Below two it is zero, matching `RandomGrid`, which adds
  // no type for a single symbol.
  return count < 2 ? 0 : std::pow(5.0, count - 2) * (1 + static_cast<int>(symbol->Id) % 7);
}

Grid RandomGrid(Xoshiro& random, int reels, int rows) {
  Grid grid(reels, rows);
  for (const Item& symbol : kSymbols) {
    // Every length needs a type of its own, since a run of four is not paid by a type for three.
    for (int count = 2; count <= reels; ++count) grid.Pay(symbol, count, PayFor(count, symbol));
  }
  std::vector<std::vector<Item>> symbols(reels);
  for (auto& reel : symbols) {
    for (int row = 0; row < rows; ++row)
      reel.push_back(kSymbols[random.Below(static_cast<std::uint32_t>(kSymbols.size()))]);
  }
  grid.Show(symbols);
  return grid;
}

/// The longest start of the cells whose plain symbols are all one, and that symbol.
std::pair<int, Item> LongestRun(const std::vector<Item>& cells) {
  // `symbol` stays null while there have been only wilds, so the first plain cell settles it
  // instead of ending the run. For wild, A, wild, B, B the answer is 3 and A. The list must not be
  // empty and must hold no null.
  Item symbol;
  int length = 0;
  for (const Item& cell : cells) {
    if (!cell->IsWild && symbol && cell != symbol) break;
    if (!cell->IsWild) symbol = cell;
    ++length;
  }
  // A run of wilds alone is paid as the wild itself.
  return {length, symbol ? symbol : cells[0]};
}

TEST(Matchers, AgreeWithACountOfEveryLineAndWay) {
  constexpr int kReels = 5, kRows = 3;
  Xoshiro random(11);
  for (int grids = 0; grids < 300; ++grids) {
    Grid grid = RandomGrid(random, kReels, kRows);
    double linePays = 0;
    std::vector<PayLinePtr<ReelItem>> lines;
    for (int id = 0; id < 20; ++id) {
      std::vector<int> rows, ignored;
      std::vector<Item> cells;
      for (int reel = 0; reel < kReels; ++reel) {
        rows.push_back(static_cast<int>(random.Below(kRows)));
        cells.push_back(grid.engine.GetItem(reel, rows.back())->Id);
      }
      const auto [length, symbol] = LongestRun(cells);
      // Lines are drawn at random and may repeat; a repeated line is paid again, under its own id.
      linePays += PayFor(length, symbol);
      lines.push_back(std::make_shared<SlotsPayLine<ReelItem>>(id, rows));
    }
    grid.engine.AddPayLines(lines);

    // A way is the longest matching start of some choice of one row on each reel, unless another choice carries it
    // further; choices that share it are one way.
    std::map<std::vector<int>, double> starts;
    // The choice is read as a number in base 3 with reel 0 as its lowest digit, which covers all
    // 243 choices. Choice 5 gives rows 2, 1, 0, 0, 0.
    for (int choice = 0; choice < std::pow(kRows, kReels); ++choice) {
      std::vector<int> rows;
      std::vector<Item> cells;
      for (int reel = 0, rest = choice; reel < kReels; ++reel, rest /= kRows) {
        rows.push_back(rest % kRows);
        cells.push_back(grid.engine.GetItem(reel, rows.back())->Id);
      }
      const auto [length, symbol] = LongestRun(cells);
      // Cutting the rows to the run makes choices that differ only behind it share a key.
      // Overwriting the entry is harmless, because the pay depends on the cells within the start
      // alone.
      rows.resize(length);
      starts[rows] = PayFor(length, symbol);
    }
    double wayPays = 0;
    for (const auto& [rows, pay] : starts) {
      const bool goesOn = std::ranges::any_of(starts, [&](const auto& other) {
        // The size test comes first, so that `std::equal` never reads past a shorter list. With
        // both {0, 1} and {0, 1, 2} present, the former is dropped.
        return other.first.size() > rows.size() && std::equal(rows.begin(), rows.end(), other.first.begin());
      });
      if (!goesOn) wayPays += pay;
    }

    SpinResult<ReelItem> result(std::make_shared<SpinInput>(SlotSpinType::User, 1));
    result.AddMatch(LineMatcher<ReelItem>().DoMatch(grid.engine, result));
    ASSERT_DOUBLE_EQ(result.PayOutSum, linePays);
    // The line wins have to go first, as the next check expects the sum of the ways alone.
    result.Clearn();
    result.AddMatch(NoLineMatcher().DoMatch(grid.engine, result));
    ASSERT_DOUBLE_EQ(result.PayOutSum, wayPays);
  }
}

/// Symbols and the mean pay of many spins, against what the weights give: each within five standard errors.
TEST(Engines, SpinAsTheirWeightsPredict) {
  constexpr int kReels = 3, kRows = 3, kCells = kReels * kRows, kSpins = 20000;
  const SpinGroup<ReelItem> group = {{a, 6}, {b, 3}, {wild, 1}};
  const std::vector<int> lines[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
  Grid grid(kReels, kRows);
  grid.Pay(a, 3, 5);
  grid.Pay(b, 3, 20);
  grid.Pay(wild, 3, 100);
  grid.Pay(b, 2, 1);
  for (int id = 0; const std::vector<int>& line : lines) {
    grid.engine.AddPayLines({std::make_shared<SlotsPayLine<ReelItem>>(id++, line)});
  }
  grid.engine.AddMatcher(std::make_shared<LineMatcher<ReelItem>>());
  for (const ReelPtr<ReelItem>& reel : grid.engine.Reels()) reel->AddSpinGroup("Normal", group, true);

  // The exact distribution of a spin's pay, over every grid.
  const double total = 10;
  double mean = 0, square = 0;
  // Three symbols in nine cells make 19683 grids, few enough to go through. Each base 3 digit of
  // the code picks one cell's symbol, filling a reel before the next: cell 4 is reel 1, row 1.
  for (int code = 0; code < std::pow(3, kCells); ++code) {
    double chance = 1;
    std::vector<std::vector<Item>> symbols(kReels);
    for (int cell = 0, rest = code; cell < kCells; ++cell, rest /= 3) {
      symbols[cell / kRows].push_back(group[rest % 3].A);
      // Cells are taken as independent, so the chances multiply: an A brings 0.6, a B 0.3 and a
      // wild 0.1.
      chance *= group[rest % 3].B / total;
    }
    grid.Show(symbols);
    SpinResult<ReelItem> result(nullptr);
    result.AddMatch(LineMatcher<ReelItem>().DoMatch(grid.engine, result));
    mean += chance * result.PayOutSum;
    square += chance * result.PayOutSum * result.PayOutSum;
  }
  // The root of the mean square less the squared mean.
  const double deviation = std::sqrt(square - mean * mean);

  RandomHelper::Seed(5);
  std::map<const ReelItem*, int> seen;
  double paid = 0;
  const auto input = std::make_shared<SpinInput>(SlotSpinType::User, 1);
  for (int spin = 0; spin < kSpins; ++spin) {
    paid += grid.engine.Spin(input)->PayOutSum;
    SlotsCoreTools::Foreach<ReelItem>(&grid.engine,
                                      [&](int, int, const Cell<ReelItem>& cell) { ++seen[cell->Id.get()]; });
  }
  EXPECT_NEAR(paid / kSpins, mean, 5 * deviation / std::sqrt(kSpins));
  for (const auto& [symbol, weight] : group) {
    // Over 180000 cells an A is expected 108000 times with a deviation of about 208, which allows
    // it to be some 1039 off.
    const double p = weight / total, n = static_cast<double>(kSpins) * kCells;
    EXPECT_NEAR(seen[symbol.get()], n * p, 5 * std::sqrt(n * p * (1 - p))) << symbol->GetStringKey();
  }
}

}  // namespace
}  // namespace tindlewick
