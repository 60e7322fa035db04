#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tindlewick {

struct TableField {
  std::string name;
  /// A base type, or the name of a nested record type and of its table.
  std::string type;
  bool isList = false;
  std::string enumName;
  /// What is wrong with its element. It matters only once a row gets as far as this field.
  std::string fault;
};

/// A <table> or <excel> element.
struct TableLayout {
  std::string name;
  bool isVertical = false;
  std::vector<TableField> fields;
};

/// The table configuration: which fields the rows of each sheet have, and in which order.
class ExcelTablesConfig {
 public:
  /// Throws std::runtime_error at the first malformed element; `configFilePath` only begins its message.
  void ReadConfig(std::string_view xmlConfig, const std::string& configFilePath = {});

  /// The table mapped to the sheet, or else the workbook's own element, or else null.
  const TableLayout* SheetNameToTable(std::string_view excelName, std::string_view sheetName) const;
  const TableLayout* TypeNameToTable(std::string_view typeName) const;

 private:
  using Layouts = std::map<std::string, std::shared_ptr<const TableLayout>, std::less<>>;

  static const TableLayout* Find(const Layouts& layouts, std::string_view name);

  Layouts sheetNameToTableXmlNode;
  Layouts typeNameToTableXmlNode;
  Layouts excelNameToTableXmlNode;
};

}  // namespace tindlewick
