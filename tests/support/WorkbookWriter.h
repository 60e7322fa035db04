#pragma once

#include <map>
#include <string>
#include <vector>

#include "helpers/Describe.h"
#include "helpers/bytes/ByteWriter.h"
#include "tables/TableValue.h"

namespace tindlewick {

/// Builds a binary workbook.
///
///   UseWorkbooks({{"SlotLevelConfig_7", WorkbookWriter()
///                                           .Entries("MachineConfig", {{"Reels", "[3,3,3]"}})
///                                           .Rows<ExcelReadCode::LineWinConfigs>({{1, "A", "3:5"}})}});
class WorkbookWriter {
 public:
  /// A horizontal sheet, by default called like the record type. The fields go in the order of their description.
  template <DescribedClass T>
  WorkbookWriter& Rows(const std::vector<T>& rows, const std::string& sheet = PlainTypeName(typeid(T))) {
    ByteWriter block;
    for (const T& row : rows) Write(block, row);
    return Sheet(sheet, block.ToBytes());
  }
  /// A vertical sheet.
  WorkbookWriter& Entries(const std::string& sheet, const VertTable& entries);
  WorkbookWriter& Sheet(const std::string& sheet, Bytes block);

  /// The file, as the reader's loader hands it over.
  std::string Content() const;

 private:
  template <class T>
  static void Write(ByteWriter& block, const T& value) {
    if constexpr (DescribedClass<T>) {
      ForEachField(value, [&](std::string_view, const auto& field) { Write(block, field); });
    } else if constexpr (std::is_enum_v<T>) {
      WriteValue(block, static_cast<int>(value));
    } else if constexpr (std::convertible_to<T, TableValue>) {
      WriteValue(block, value);
    } else {
      block.WriteShort(static_cast<std::uint16_t>(value.size()));
      for (const auto& element : value) Write(block, element);
    }
  }
  static void WriteValue(ByteWriter& block, const TableValue& value);

  std::map<std::string, Bytes> sheets_;
};

/// Gives the table reader of the running app the shipped configuration and these workbooks, by name.
void UseWorkbooks(std::map<std::string, WorkbookWriter> workbooks);

}  // namespace tindlewick
