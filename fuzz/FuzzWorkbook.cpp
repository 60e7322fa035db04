#include <stdexcept>

#include "Headless.h"
#include "ReadTables.h"
#include "tables/TableDataMannager.h"
#include "tables/TableRecords.h"

/// Reads the bytes as a workbook of the shipped table configuration: every sheet that the game reads.
/// A damaged workbook throws std::out_of_range or std::invalid_argument; anything else wrong is told to OnException
/// and reads as nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  using namespace ExcelReadCode;
  static const std::string config = Fuzzing::SourceAsset("resources/GameData/ExcleTable/Config.xml");
  const std::string workbook(AsText({data, size}));
  TableDataMannager tables;
  tables.OnException = [](const std::exception&) {};
  tables.InitConfig(config, [&](const std::string&) { return workbook; });
  try {
    Fuzzing::ReadEach<SlotsLevelConfig, SlotsPayLine, LineWinConfigs, ReelItemsConfig, GameLevelConfig,
                      MultiLanguageMap, Three7MatchConfig>(tables, "Book");
    tables.GetVertTableData("Book", "MachineConfig");
  } catch (const std::out_of_range&) {
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
