#pragma once

#include <any>

#include "framework/singletons/SingleSysObj.h"
#include "tables/SheetReader.h"

namespace tindlewick {

/// Turns the sheets of binary workbooks into records. A workbook is loaded when it is first needed, and a sheet that
/// was read stays for the run. Main thread only.
///
/// A workbook is a byte for the number of its sheets, and for each a name and a block, as ByteWriter writes them.
/// The getters give null for a sheet that is missing, empty, unreadable or of the other direction. They throw for a
/// workbook that is cut short (std::out_of_range) or holds a negative length (std::invalid_argument), and for what
/// `SheetReader::ReadRows` throws for.
class TableDataMannager : public SingleSysObj<TableDataMannager> {
 public:
  /// The bytes of the workbook of that name, if there is one.
  using Loader = Delegate<std::optional<std::string>(const std::string& excelName)>;

  /// Throws what `ExcelTablesConfig::ReadConfig` throws. Sheets that were read already stay as they are.
  void InitConfig(std::string_view config, Loader loader, const std::string& configFilePath = {});

  /// The rows of a horizontal sheet, by default the one called like the record type.
  template <DescribedClass T>
  const std::vector<T>* GetTableRowDatas(const std::string& excelName,
                                         const std::string& sheetName = PlainTypeName(typeid(T))) {
    return std::any_cast<std::vector<T>>(GetTableData(excelName, sheetName, ReadRows<T>));
  }

  const VertTable* GetVertTableData(const std::string& excelName, const std::string& sheetName);

  /// Told why a sheet could not be read.
  ExceptionHandler OnException;

 private:
  using RowsReader = std::any (*)(SheetReader& reader, const std::string& typeName, const std::string& sheetName);

  template <class T>
  static std::any ReadRows(SheetReader& reader, const std::string& typeName, const std::string& sheetName) {
    std::optional<std::vector<T>> rows = reader.ReadRows<T>(typeName, sheetName);
    return rows ? std::any(std::move(*rows)) : std::any();
  }

  const std::any* GetTableData(const std::string& excelName, const std::string& sheetName, RowsReader readRows);
  ByteSpan ReadSheetData(const std::string& excelName, const std::string& sheetName);

  Loader excelLoader;
  std::optional<ExcelTablesConfig> configs;
  /// Both by sheet key.
  std::map<std::string, std::any> readTableDatas;
  std::map<std::string, Bytes> tableDataCache;
};

}  // namespace tindlewick
