/*
 * Decodes the bytes of one sheet in order, guided by the table layout or, in a vertical sheet, by
 * a type code before each value. The templates in the header walk rows, fields and nested records,
 * and come here for the steps that don't depend on the record type: finding the fields, reading a
 * field's values and reporting a failure. The reads share one position in data_, so after a
 * failure midway the rest can't be matched to fields, and the sheet is given up.
 */
#include "tables/SheetReader.h"

#include <fmt/format.h>

#include "helpers/CollectionsHelper.h"
#include "helpers/StringHelper.h"

namespace tindlewick {
namespace {

// Rows have depth 0 and each record inside another adds 1, so depth 32 is still read and 33 is
// refused. This catches tables that contain each other, such as A with a B that has an A, which
// the check for a direct self-reference can't see.
constexpr int kDeepestNesting = 32;

// The variant has seven alternatives, so the codes tried are 1 to 6; index 0 is the empty value.
// An enum has no code of its own because it is stored as an int.
bool HasEncoding(std::string_view type) {
  for (int code = 1; code < int{std::variant_size_v<TableValue>}; ++code) {
    if (type == ExcelTools::TypeKeyToType(code)) return true;
  }
  return type == "enum";
}

// A type name that matches nothing gives the empty value and consumes no bytes. For a bool, a byte
// other than 1 counts as false.
TableValue Decode(ByteReader& data, std::string_view type) {
  if (type == "bool") return data.ReadByte() == 1;
  if (type == "float") return data.ReadFloat();
  if (type == "double") return data.ReadDouble();
  if (type == "int" || type == "enum") return data.ReadInt();
  if (type == "long") return data.ReadLong();
  if (type == "string") return data.ReadString();
  return {};
}

std::string TextOf(const TableValue& value) {
  const auto toText = []<class T>([[maybe_unused]] const T& held) {
    if constexpr (std::same_as<T, std::monostate>) {
      return std::string();
    } else {
      return StringHelper::ToText(held);
    }
  };
  return std::visit(toText, value);
}

}  // namespace

std::optional<VertTable> SheetReader::ReadVertTable() {
  return FunHelper::Try([&]() -> std::optional<VertTable> {
    VertTable entries;
    while (!AtEnd()) {
      // Key, type code and value are read in separate statements because the order in which
      // function arguments are evaluated is not fixed. Code 4, for example, becomes "int" and is
      // followed by an int.
      std::string key = data_.ReadString();
      TableValue value = ReadBaseFieldData(ExcelTools::TypeKeyToType(data_.ReadByte()));
      // A key that occurs twice makes the whole sheet unreadable; neither value wins.
      if (!entries.emplace(std::move(key), std::move(value)).second) return std::nullopt;
    }
    return entries;
  });
}

bool SheetReader::IsRecord(const TableField& field) { return !StringHelper::IsBaseType(field.type); }

bool SheetReader::IsCalled(const std::type_info& type, std::string_view name) { return PlainTypeName(type) == name; }

const std::vector<TableField>* SheetReader::GetTypeFieldList(const std::string& typeName, int depth) const {
  const TableLayout* table = config_.TypeNameToTable(typeName);
  if (!table) {
    Report("cant load " + typeName + " xml config !!!!!!!");
    return nullptr;
  }
  // Either would read on for ever.
  const auto isItself = [&](const TableField& field) { return field.type == typeName && !field.isList; };
  // A list of its own type is allowed, since a count of 0 ends the nesting. A table without fields
  // is refused because its rows would take no bytes, and ReadRows would never reach the end of the
  // data.
  const bool isEndless = depth > kDeepestNesting || std::ranges::any_of(table->fields, isItself);
  if (isEndless || table->fields.empty()) {
    Report("the table " + typeName + (isEndless ? " contains itself" : " has no fields"));
    return nullptr;
  }
  return &table->fields;
}

std::optional<std::vector<TableValue>> SheetReader::ReadValues(const TableField& field, int count,
                                                               const std::type_info& held) {
  if (!HasEncoding(field.type)) return std::nullopt;
  // Only lists of enums are checked by the enum's name; a single enum passes here whatever its
  // name. An empty name adds no message, but ReadFieldData still reports the missing value.
  if (field.type == "enum" && field.isList && !IsCalled(held, field.enumName)) {
    if (!field.enumName.empty()) Report("the field " + field.name + " holds no enum called " + field.enumName);
    return std::nullopt;
  }
  std::vector<TableValue> values;
  while (std::ssize(values) < count) {
    values.push_back(ReadBaseFieldData(field.type));
    // Distinguishes a failed read from a list with a count of 0, which succeeds with an empty
    // vector.
    if (std::holds_alternative<std::monostate>(values.back())) return std::nullopt;
  }
  return values;
}

TableValue SheetReader::ReadBaseFieldData(std::string_view type) {
  return FunHelper::Try([&] { return Decode(data_, type); },
                        [&](const std::exception& error) { FunHelper::SafeInvoke(onError_, error); });
}

bool SheetReader::Report(const std::string& message) const {
  FunHelper::SafeInvoke(onError_, std::runtime_error(message));
  return false;
}

bool SheetReader::ReportNoMember(const Cell& cell) const {
  return Report(fmt::format("dont find field:{} whit class:{}", cell.field.name, PlainTypeName(cell.record)));
}

bool SheetReader::ReportNoValue(const Cell& cell) const {
  return Report(fmt::format("read field date error  field:{} whit class:{} at row:{}", cell.field.name,
                            PlainTypeName(cell.record), row_));
}

bool SheetReader::ReportMisfit(const Cell& cell, const std::vector<TableValue>& values,
                               const std::type_info& member) const {
  // For a list of int, the message shows "int[]" as valueType and "int" as fieldType; the C++ type
  // of the member comes last.
  const TableField& field = cell.field;
  return Report(fmt::format(
      "read field date type error  [field:{}] with [class:{}] at [row:{}] [column:{}] [value:{}] [valueType:{}] "
      "[fieldType:{}] \r\n the field is of type {}",
      field.name, PlainTypeName(cell.record), row_, cell.column, CollectionsHelper::ListToString(values, TextOf),
      field.type + (field.isList ? "[]" : ""), field.type, TypeName(member)));
}

}  // namespace tindlewick
