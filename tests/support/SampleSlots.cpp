/*
 * Makes up a small slot machine as a workbook in memory and installs it for a test. Workbook fills
 * four tables: the machine's settings, the wins, the pay lines and the reel items. Use adds that
 * workbook to those the test brings and passes them all to UseWorkbooks, while RegisterComponents
 * registers the screen separately.
 */
#include "support/SampleSlots.h"

#include "engine/templates/Register.h"
#include "support/SampleSlotsGame.h"
#include "tables/TableRecords.h"

namespace tindlewick::SampleSlots {

WorkbookWriter Workbook() {
  using namespace ExcelReadCode;
  const std::string normal = "A:30,B:24,C:18,D:12,E:8,Wild:3,Scatter:3";
  const std::string free = "A:20,B:20,C:16,D:14,E:12,Wild:6,Scatter:2";
  const auto lines = [] {
    const std::vector<std::vector<int>> rows = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2},
                                                {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {0, 0, 1, 2, 2},
                                                {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}};
    std::vector<ExcelReadCode::SlotsPayLine> records;
    records.reserve(rows.size());
    // Ids count from 1 and indexes from 0, so the first record is {1, "Line", 0, 5, {1, 1, 1, 1,
    // 1}}. Each row needs five entries to match the 5 given here.
    for (int i = 0; i < std::ssize(rows); ++i) records.push_back({i + 1, "Line", i, 5, rows[i]});
    return records;
  };
  return WorkbookWriter()
      .Entries("MachineConfig", {{"Reels", "[3,3,3,3,3]"},
                                 {"ReeItems", "A, B, C, D, E, Wild, Scatter"},
                                 {"DefaultReelGroup", "Normal"},
                                 {"BetList", "[1,2,5,10,25,50,100]"}})
      .Rows<LineWinConfigs>({{1, "A", "3:5,4:15,5:50"},
                             {2, "B", "3:8,4:25,5:80"},
                             {3, "C", "3:10,4:40,5:120"},
                             {4, "D", "3:15,4:60,5:200"},
                             {5, "E", "3:25,4:100,5:400"},
                             {6, "Wild", "3:50,4:250,5:1000"}})
      .Rows<ExcelReadCode::SlotsPayLine>(lines())
      .Rows<ReelItemsConfig>({{1, "Normal", 5, std::vector(5, normal)}, {2, "Free", 5, std::vector(5, free)}});
}

void RegisterComponents() { tindlewick::RegisterComponents<SampleSlotsScreen>(); }

void Use(std::map<std::string, WorkbookWriter> more) {
  // emplace does not replace an existing key, so a test that passes its own workbook under this
  // name keeps it.
  more.emplace("SlotLevelConfig_" + kMachineId, Workbook());
  UseWorkbooks(std::move(more));
}

}  // namespace tindlewick::SampleSlots
