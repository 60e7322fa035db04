#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tables/ExcelReaderExtention.h"
#include "tables/TableDataMannager.h"

namespace tindlewick {

/// Reads a machine's workbook, and says where it is wrong.
struct SlotsWorkbook {
  /// A row of a sheet, or an entry of the vertical one.
  struct Where {
    /// Throws std::invalid_argument naming the workbook, the sheet and the row.
    [[noreturn]] void Fail(const std::string& what) const;

    std::string book;
    std::string sheet;
    std::string row;
  };

  [[noreturn]] static void Fail(const std::string& book, const std::string& sheet, const std::string& row,
                                const std::string& what) {
    Where{book, sheet, row}.Fail(what);
  }

  /// The vertical sheet "MachineConfig"; null without one.
  static const VertTable* Config(const std::string& book);

  /// What `read` gives for the entry, or a failure that names it.
  template <class Read>
  static auto ConfigValue(const std::string& book, const VertTable* config, const std::string& key, Read read) {
    try {
      return read(config);
    } catch (const std::exception& error) {
      Fail(book, "MachineConfig", key, error.what());
    }
  }

  /// Of each entry of "ReeItems", the part before "|".
  static std::vector<std::string> ReelItemKeys(const std::string& book, const VertTable* config);

  /// Each row of the sheet named like the record, counted from 1.
  template <class Record, class Visit>
  static void ForEachRow(const std::string& book, Visit visit) {
    const std::string sheet = PlainTypeName(typeid(Record));
    const std::vector<Record>* rows = TableDataMannager::I().GetTableRowDatas<Record>(book, sheet);
    if (!rows) return;
    for (std::size_t i = 0; i < rows->size(); ++i) visit((*rows)[i], Where{book, sheet, std::to_string(i + 1)});
  }

  /// "3:5,4:20" as (count, pay).
  static std::vector<std::pair<int, int>> Pairs(const std::string& text, const Where& where);
  /// "A:10,Wild:2" as (symbol, weight).
  static std::vector<std::pair<std::string, int>> Weights(const std::string& text, const Where& where);
};

}  // namespace tindlewick
