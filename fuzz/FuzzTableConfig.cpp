#include <stdexcept>

#include "ReadTables.h"
#include "Records.h"
#include "helpers/bytes/Bytes.h"
#include "tables/TableDataMannager.h"
#include "tables/TableRecords.h"

/// Reads a table configuration, and with it a workbook: the bytes are the XML, a zero byte and the workbook.
/// A malformed configuration throws std::runtime_error, and so does a row that reaches a malformed field; a damaged
/// workbook throws std::out_of_range or std::invalid_argument. Nothing else may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  using namespace ExcelReadCode;
  const std::string_view input = AsText({data, size});
  const std::size_t split = std::min(input.find('\0'), input.size());
  const std::string workbook(input.substr(std::min(split + 1, input.size())));
  TableDataMannager tables;
  tables.OnException = [](const std::exception&) {};
  try {
    tables.InitConfig(input.substr(0, split), [&](const std::string&) { return workbook; });
    Fuzzing::ReadEach<Fuzzing::Row, Fuzzing::Prize, SlotsPayLine, ReelItemsConfig, MultiLanguageMap>(tables, "Book");
    tables.GetTableRowDatas<Fuzzing::Prize>("Book", "Bonus");
    for (const char* sheet : {"V", "MachineConfig", "Bonus"}) tables.GetVertTableData("Book", sheet);
  } catch (const std::runtime_error&) {
  } catch (const std::out_of_range&) {
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
