/*
 * Serves decoded sheets from two caches that share their keys: tableDataCache holds raw blocks and
 * readTableDatas holds finished results. A request tries the results first, then the blocks, and
 * only then the loader. InitConfig has to come before the first read, since it supplies both the
 * layouts and the loader. A failed decode is not stored, so the next request tries again.
 */
#include "tables/TableDataMannager.h"

#include <fmt/core.h>

namespace tindlewick {
namespace {

/// What the rows of a horizontal sheet are read into when entries were asked for: it has none of their fields.
struct NoRecord {};
BOOST_DESCRIBE_STRUCT(NoRecord, (), ())

std::string ExcelSheetCacheKey(const std::string& excelName, const std::string& sheetName) {
  return excelName + "_" + sheetName;
}

// Copies each block, because the reader only views the loaded workbook, which is gone once
// ReadSheetData returns. The map is complete before anything enters the cache, so a workbook that
// is cut short leaves the cache as it was. If a sheet name occurs twice, the later block wins.
std::map<std::string, Bytes> SplitWorkbook(const std::string& excelName, ByteSpan workbook) {
  std::map<std::string, Bytes> blocks;
  ByteReader reader(workbook);
  for (int left = reader.ReadByte(); left > 0; --left) {
    const std::string sheetName = reader.ReadString();
    const int length = reader.ReadInt();
    const ByteSpan block = reader.TakeUpTo(length);
    if (std::ssize(block) != length) {
      throw std::out_of_range(fmt::format("{} ends inside its sheet {}", excelName, sheetName));
    }
    blocks[ExcelSheetCacheKey(excelName, sheetName)].assign(block.begin(), block.end());
  }
  return blocks;
}

}  // namespace

void TableDataMannager::InitConfig(std::string_view config, Loader loader, const std::string& configFilePath) {
  configs.emplace().ReadConfig(config, configFilePath);
  excelLoader = std::move(loader);
}

const VertTable* TableDataMannager::GetVertTableData(const std::string& excelName, const std::string& sheetName) {
  // The pointer form of any_cast gives null instead of throwing, both for a null result and for a
  // sheet that was cached as rows.
  return std::any_cast<VertTable>(GetTableData(excelName, sheetName, ReadRows<NoRecord>));
}

const std::any* TableDataMannager::GetTableData(const std::string& excelName, const std::string& sheetName,
                                                RowsReader readRows) {
  const std::string key = ExcelSheetCacheKey(excelName, sheetName);
  if (const auto known = readTableDatas.find(key); known != readTableDatas.end()) return &known->second;
  if (!configs) {
    FunHelper::SafeInvoke(OnException, std::runtime_error("Not init TableDataMannager"));
    return nullptr;
  }
  const ByteSpan block = ReadSheetData(excelName, sheetName);
  const TableLayout* table = configs->SheetNameToTable(excelName, sheetName);
  if (block.empty() || !table) return nullptr;

  SheetReader reader(block, *configs, OnException);
  std::any data;
  // The layout, not the caller, decides the direction: for a vertical sheet readRows is not used,
  // and a caller that wanted rows gets null from its any_cast.
  if (!table->isVertical) {
    data = readRows(reader, table->name, sheetName);
  } else if (std::optional<VertTable> entries = reader.ReadVertTable()) {
    data = std::move(*entries);
  }
  if (!data.has_value()) return nullptr;
  // A std::map doesn't move its elements when others are added, so pointers handed out earlier
  // stay valid.
  return &readTableDatas.emplace(key, std::move(data)).first->second;
}

ByteSpan TableDataMannager::ReadSheetData(const std::string& excelName, const std::string& sheetName) {
  const std::string key = ExcelSheetCacheKey(excelName, sheetName);
  if (!tableDataCache.contains(key)) {
    const std::optional<std::string> workbook = FunHelper::SafeInvoke(excelLoader, excelName, OnException);
    if (!workbook || workbook->empty()) return {};
    // Stores all sheets of the workbook at once, so requests for its other sheets need no second
    // load.
    for (auto& [sheet, block] : SplitWorkbook(excelName, AsBytes(*workbook))) tableDataCache[sheet] = std::move(block);
  }
  const auto block = tableDataCache.find(key);
  // The result is a view of the cached bytes, not a copy. Splitting the same workbook again would
  // replace them, so the view is for immediate use.
  return block == tableDataCache.end() ? ByteSpan() : block->second;
}

}  // namespace tindlewick
