/*
 * Sets machines up from workbooks and checks what InitMachine makes of them: reels, symbols, match
 * types, pay lines and strips. Some tests use the sample workbook as it is, others pass it through
 * Changed to replace a sheet or an entry, and others write a small one or none. A machine must be
 * initialised before it can spin or lock. The last test feeds in tables that contradict themselves
 * and expects an error that names the workbook, sheet and row.
 */
#include <gmock/gmock.h>

#include "slots/machine/BaseSlotsMachine.h"
#include "support/Driver.h"
#include "support/OwnProcess.h"
#include "support/SampleSlots.h"

namespace tindlewick {
namespace {

using namespace ExcelReadCode;
using testing::ElementsAre;
using testing::HasSubstr;
using Machine = BaseSlotsMachine<ReelItem>;

// Makes the symbol list readable, so a test can check which entries were kept and in what order.
struct OpenMachine : Machine {
  using Machine::Machine;
  using Machine::randomReelItemList;
};

std::vector<std::string> Keys(const std::vector<Symbol<ReelItem>>& symbols) {
  std::vector<std::string> keys;
  keys.reserve(symbols.size());
  // A null symbol becomes "-", so it shows up in a failed comparison instead of ending the test
  // with a crash.
  for (const auto& symbol : symbols) keys.push_back(symbol ? symbol->GetStringKey() : "-");
  return keys;
}

/// The sample's workbook with one sheet or entry changed.
WorkbookWriter Changed(const std::function<void(WorkbookWriter&)>& change) {
  // Changes a copy in which the other sheets stay valid, so an error can be traced to the one
  // change.
  WorkbookWriter book = SampleSlots::Workbook();
  change(book);
  return book;
}

TEST(Machines, SetThemselvesUpFromTheirWorkbook) {
  const Driver game;
  SampleSlots::Use();
  Machine machine(SampleSlots::kMachineId);
  machine.InitMachine();
  ISlotsEngine<ReelItem>& engine = *machine.Engine();

  ASSERT_EQ(engine.Reels().size(), 5u);
  for (const auto& reel : engine.Reels()) {
    EXPECT_EQ(reel->Count, 3);
    // The default group is current after set-up, so the machine could spin without choosing a
    // group.
    EXPECT_EQ(reel->NowSpinGroup, "Normal");
    EXPECT_EQ(reel->randomReelItems.size(), 98u);
  }
  EXPECT_EQ(machine.ItemCaches().size(), 7u);
  EXPECT_TRUE(machine.GetReelItem("Wild")->IsWild);
  EXPECT_FALSE(machine.GetReelItem("Scatter")->IsWild);
  EXPECT_EQ(machine.GetReelItem("Q"), nullptr);
  EXPECT_EQ(engine.TryGetMatchType("3_A")->PayOut(), 5);
  EXPECT_EQ(engine.TryGetMatchType("5_Wild")->PayOut(), 1000);
  // Two of a kind has no pay in the table, and looking it up gives null, not a type that pays 0.
  EXPECT_EQ(engine.TryGetMatchType("2_A"), nullptr);
  ASSERT_EQ(engine.PayLines().size(), 9u);
  // The fourth line crosses reel 2 in row 2 and holds the engine's own cell, so it sees what later
  // spins put there.
  EXPECT_EQ(engine.PayLines()[3]->Items()[2], engine.GetItem(2, 2));
  EXPECT_EQ(engine.Matchers()[0]->Key(), "LineMatcher");

  for (const auto& reel : engine.Reels()) reel->SwapSpinGroup("Free");
  // Changing the group builds a new strip: 45 symbols in place of 98.
  EXPECT_EQ(engine.Reels()[4]->randomReelItems.size(), 45u);
  const auto result = machine.Spin(std::make_shared<SpinInput>(SlotSpinType::Free, 10));
  EXPECT_NE(engine.GetItem(4, 2)->Id, nullptr);
  EXPECT_EQ(result->SpinInput->BetCount(), 10);
  EXPECT_NE(machine.RandmonGetItem(), nullptr);
}

TEST(Machines, KeepOnlyTheFirstPartOfASymbolAndCutLinesToTheirReels) {
  Driver game;
  // Crown is no built-in name and this machine supplies no symbol for it. The error has to be
  // announced before InitMachine reports it.
  game.ExpectError("GetCustomReelItem:Crown");
  UseWorkbooks(
      {{"SlotLevelConfig_1",
        WorkbookWriter()
            .Entries("MachineConfig",
                     {{"Reels", "[3,3,3]"}, {"ReeItems", "A|None, Wild|Wild2,,Crown"}, {"DefaultReelGroup", "Base"}})
            .Rows<ExcelReadCode::SlotsPayLine>({{1, "", 0, 2, {0, 1, 2}}, {2, "", 0, 5, {2, 2}}})}});
  OpenMachine machine("1");
  machine.InitMachine();
  EXPECT_THAT(Keys(machine.randomReelItemList), ElementsAre("A", "Wild", "None"));
  EXPECT_EQ(machine.GetReelItem("A")->WildMask, WildMask::AllWilds);
  EXPECT_EQ(machine.GetReelItem("Wild")->WildMask, WildMask::AllWilds);
  // The row lists three places but is meant for 2 reels, so the third is cut off. The next row
  // says 5 and lists two, and stays at two.
  EXPECT_EQ(machine.Engine()->PayLines()[0]->Line(), (std::vector{0, 1}));
  EXPECT_EQ(machine.Engine()->PayLines()[1]->Line(), (std::vector{2, 2}));
  // The workbook names Base as the default group but defines no groups, so the reels are left
  // without a current one.
  EXPECT_EQ(machine.Engine()->Reels()[0]->NowSpinGroup, std::nullopt);
}

TEST(Machines, TakeARepeatedLineInThePlaceOfTheEarlierOne) {
  const Driver game;
  SampleSlots::Use(
      {{"SlotLevelConfig_Twice", Changed([](WorkbookWriter& book) {
          book.Rows<ExcelReadCode::SlotsPayLine>(
              {{1, "", 0, 3, {0, 0, 0}}, {4, "", 0, 3, {1, 1, 1}}, {2, "", 0, 3, {2, 2, 2}}, {4, "", 0, 3, {0, 1, 2}}});
        })}});
  Machine machine("Twice");
  machine.InitMachine();
  std::vector<std::pair<int, std::vector<int>>> lines;
  // Collected in the engine's order, as the position matters too: the second row with id 4
  // replaces the first at index 1 and is not added at the end.
  for (const auto& line : machine.Engine()->PayLines()) lines.emplace_back(line->Id(), line->Line());
  EXPECT_THAT(lines, ElementsAre(std::pair{1, std::vector{0, 0, 0}}, std::pair{4, std::vector{0, 1, 2}},
                                 std::pair{2, std::vector{2, 2, 2}}));
  EXPECT_EQ(machine.Engine()->PayLines()[1]->Items()[2], machine.Engine()->GetItem(2, 2));
}

TEST(Machines, ThatAreNotSetUpRefuseToSpinOrLock) {
  const Driver game;
  SampleSlots::Use();
  Machine machine(SampleSlots::kMachineId);
  // Before InitMachine both calls fail as errors in the order of use, while a null input on a
  // machine that is ready is an error in the argument.
  EXPECT_THROW(machine.Spin(std::make_shared<SpinInput>(SlotSpinType::User, 1)), std::logic_error);
  EXPECT_THROW(machine.SetLockMap(true, {}), std::logic_error);
  machine.InitMachine();
  EXPECT_THROW(machine.Spin(nullptr), std::invalid_argument);
  // The input is checked before the draw, so a refused spin leaves the cells empty.
  EXPECT_EQ(machine.Engine()->GetItem(0, 0)->Id, nullptr) << "no cell changed";
}

TEST(Machines, WithoutAWorkbookHaveNoReels) {
  const Driver game;
  UseWorkbooks({});
  Machine machine("Nothing");
  machine.InitMachine();
  EXPECT_TRUE(machine.Engine()->Reels().empty());
  EXPECT_TRUE(machine.ItemCaches().empty());
  // With no symbols to choose from, the random pick answers null instead of failing.
  EXPECT_EQ(machine.RandmonGetItem(), nullptr);
}

TEST(ReelItemParser, ReadsNamesNumbersAndMasks) {
  const auto parse = [](const std::string& text) { return ReelItemParser::Parse(text, {}); };
  // The first part names the symbol, and later parts set its masks. The mask here is Wild1
  // although the symbol is Wild3, so the name does not decide it.
  const auto wild = parse("Wild3|Wild1|Group2");
  EXPECT_EQ(wild->Id, ReelItemType::Wild3);
  EXPECT_TRUE(wild->IsWild);
  EXPECT_EQ(wild->WildMask, WildMask::Wild1);
  EXPECT_EQ(wild->GroupMask, GroupMask::Group2);
  // The parser does honour None after the bar, unlike the machine above, which passes on just the
  // first part.
  const auto plain = parse("A|None");
  EXPECT_FALSE(plain->IsWild);
  EXPECT_EQ(plain->WildMask, WildMask::None);
  EXPECT_EQ(plain->GroupMask, GroupMask::None);
  // A number is read as the value of the symbol type: 104 is Wild4 and therefore wild, while 110
  // is not.
  EXPECT_EQ(parse("104")->Id, ReelItemType::Wild4);
  EXPECT_TRUE(parse("104")->IsWild);
  EXPECT_FALSE(parse("110")->IsWild);
  EXPECT_EQ(parse("")->Id, ReelItemType::None);
  EXPECT_EQ(parse("Crown"), nullptr);
  // The factory for unknown names receives the whole text, bar included, and may read the rest in
  // its own way. Without a factory the same name gives null.
  const auto crown = ReelItemParser::Parse(
      "Crown|1", [](const std::string& key) { return std::make_shared<CustomReelItem<std::string>>(key); });
  EXPECT_EQ(crown->GetStringKey(), "Crown|1");
}

TEST(Machines, ThatDoNotAddUpSayWhere) {
  const std::pair<std::function<void(WorkbookWriter&)>, std::string> cases[] = {
      {[](WorkbookWriter& book) {
         book.Rows<LineWinConfigs>({{1, "A", "3:5"}, {2, "Q", "3:5"}});
       },
       "sheet LineWinConfigs, row 2: names no symbol of ReeItems: Q"},
      {[](WorkbookWriter& book) {
         // The 4:9 is new, but 3:1 gives the key 3_A that row 1 has already used, so the check
         // covers each pair in a row.
         book.Rows<LineWinConfigs>({{1, "A", "3:5"}, {2, "A", "4:9,3:1"}});
       },
       "sheet LineWinConfigs, row 2: repeats 3_A"},
      {[](WorkbookWriter& book) {
         book.Rows<LineWinConfigs>({{1, "A", "3:five"}});
       },
       "sheet LineWinConfigs, row 1: \"five\" is not a whole number"},
      {[](WorkbookWriter& book) {
         // The message counts reels and rows from 0. Each reel has rows 0 to 2, so the 3 in the
         // second place is one too far.
         book.Rows<ExcelReadCode::SlotsPayLine>({{1, "", 0, 5, {0, 0, 0, 0, 0}}, {2, "", 0, 5, {0, 3, 0}}});
       },
       "sheet SlotsPayLine, row 2: reel 1 has no row 3"},
      {[](WorkbookWriter& book) {
         book.Rows<ReelItemsConfig>({{1, "Normal", 5, {"A:1"}}, {2, "Normal", 5, {"B:1"}}});
       },
       "sheet ReelItemsConfig, row 2: repeats the group Normal"},
      {[](WorkbookWriter& book) {
         book.Rows<ReelItemsConfig>({{1, "Normal", 5, {"A:1,Z:3"}}});
       },
       "sheet ReelItemsConfig, row 1: names no symbol of ReeItems: Z"},
      {[](WorkbookWriter& book) {
         // A weight left out after the colon is reported as an empty number and not read as 0.
         book.Rows<ReelItemsConfig>({{1, "Normal", 5, {"A:1,B:"}}});
       },
       "sheet ReelItemsConfig, row 1: \"\" is not a whole number"},
      {[](WorkbookWriter& book) {
         // The list lacks its closing bracket. The expected text ends with the entry's name,
         // leaving the wording of the detail open.
         book.Entries("MachineConfig", {{"Reels", "[3,3"}});
       },
       "sheet MachineConfig, row Reels"},
      {[](WorkbookWriter& book) {
         book.Entries("MachineConfig", {{"Reels", "[3]"}, {"ReeItems", "A,B,A"}});
       },
       "sheet MachineConfig, row ReeItems: repeats A"},
      {[](WorkbookWriter& book) {
         book.Entries("MachineConfig", {{"Reels", "[3]"}, {"ReeItems", 7}});
       },
       "sheet MachineConfig, row ReeItems"},
  };
  for (const auto& [change, message] : cases) {
    // The cases share one workbook name, so each runs in a process of its own, where nothing
    // loaded by an earlier case can answer for it.
    InOwnProcess([&] {
      const Driver game;
      SampleSlots::Use({{"SlotLevelConfig_Bad", Changed(change)}});
      Machine machine("Bad");
      try {
        machine.InitMachine();
        // Set-up that succeeds is a failure here; without this line a missing check would pass
        // unnoticed.
        ADD_FAILURE() << "no error for " << message;
      } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("SlotLevelConfig_Bad, " + message));
      }
    });
  }
}

}  // namespace
}  // namespace tindlewick
