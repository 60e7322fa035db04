#pragma once

#include <optional>
#include <vector>

#include "helpers/Describe.h"
#include "helpers/FunHelper.h"
#include "helpers/bytes/ByteReader.h"
#include "tables/ExcelTablesConfig.h"
#include "tables/TableValue.h"

namespace tindlewick {

/// Reads the data of one sheet. A record is a described struct (helpers/Describe.h) whose fields have exactly the types
/// that its table gives them; a list is a std::vector.
class SheetReader {
 public:
  /// `onError` is told why a read gives nothing.
  SheetReader(ByteSpan block, const ExcelTablesConfig& config, ExceptionHandler onError)
      : data_(block), config_(config), onError_(std::move(onError)) {}

  /// Throws for a malformed field element, and for data that ends inside the count of a list.
  template <DescribedClass T>
  std::optional<std::vector<T>> ReadRows(const std::string& typeName, const std::string& sheetName) {
    std::vector<T> rows;
    for (row_ = 1; !AtEnd(); ++row_) {
      if (ReadRowData(rows.emplace_back(), typeName, 0)) continue;
      Report("Read table:" + sheetName + " data error");
      return std::nullopt;
    }
    return rows;
  }

  std::optional<VertTable> ReadVertTable();

 private:
  /// A field of a record that is being filled.
  struct Cell {
    const TableField& field;
    const std::type_info& record;
    int column;
    /// Of the records around this one.
    int depth;
  };

  /// What a member holds: itself, or the elements of a list.
  template <class Member>
  struct Held {
    using Type = Member;
    static constexpr bool kIsList = false;
    static Member& Next(Member& member) { return member; }
  };
  template <class Element>
  struct Held<std::vector<Element>> {
    using Type = Element;
    static constexpr bool kIsList = true;
    static decltype(auto) Next(std::vector<Element>& member) { return member.emplace_back(); }
  };

  template <class T>
  bool ReadRowData(T& record, const std::string& typeName, int depth) {
    const std::vector<TableField>* fields = GetTypeFieldList(typeName, depth);
    if (!fields) return false;
    int column = 0;
    for (const TableField& field : *fields) {
      if (!field.fault.empty()) throw std::runtime_error("the table " + typeName + " is wrong: " + field.fault);
      const Cell cell{field, typeid(T), ++column, depth};
      bool isRead = false;
      const auto read = [&](auto& member) { isRead = ReadFieldData(member, cell); };
      if (!VisitField(record, field.name, read)) ReportNoMember(cell);
      if (!isRead) return false;
    }
    return true;
  }

  template <class Member>
  bool ReadFieldData(Member& member, const Cell& cell) {
    using Type = typename Held<Member>::Type;
    const int count = cell.field.isList ? data_.ReadShort() : 1;
    member = Member();
    if (IsRecord(cell.field)) return ReadRecords(member, count, cell);

    const auto values = ReadValues(cell.field, count, typeid(Type));
    if (!values) return ReportNoValue(cell);
    const bool fits = Held<Member>::kIsList == cell.field.isList && std::is_enum_v<Type> == (cell.field.type == "enum");
    if (fits && std::ranges::all_of(*values, [&](const TableValue& value) { return Store(member, value); }))
      return true;
    return ReportMisfit(cell, *values, typeid(Member));
  }

  template <class Member>
  bool ReadRecords(Member& member, int count, const Cell& cell) {
    using Type = typename Held<Member>::Type;
    if constexpr (DescribedClass<Type>) {
      bool isRead = IsCalled(typeid(Type), cell.field.type) && Held<Member>::kIsList == cell.field.isList;
      for (int i = 0; isRead && i < count; ++i) {
        isRead = ReadRowData(Held<Member>::Next(member), cell.field.type, cell.depth + 1);
      }
      if (isRead) return true;
    }
    return ReportNoValue(cell);
  }

  template <class Member>
  static bool Store(Member& member, const TableValue& value) {
    using Type = typename Held<Member>::Type;
    using Stored = std::conditional_t<std::is_enum_v<Type>, int, Type>;
    if constexpr (boost::mp11::mp_contains<TableValue, Stored>::value) {
      const Stored* stored = std::get_if<Stored>(&value);
      if (stored) Held<Member>::Next(member) = static_cast<Type>(*stored);
      return stored != nullptr;
    }
    return false;
  }

  static bool IsRecord(const TableField& field);
  static bool IsCalled(const std::type_info& type, std::string_view name);

  bool AtEnd() const { return data_.ReadPos() >= data_.DataLength(); }
  const std::vector<TableField>* GetTypeFieldList(const std::string& typeName, int depth) const;
  std::optional<std::vector<TableValue>> ReadValues(const TableField& field, int count, const std::type_info& held);
  /// None for a type that has no encoding, and after a reported error.
  TableValue ReadBaseFieldData(std::string_view type);

  /// They return false, as the read that has failed does.
  bool Report(const std::string& message) const;
  bool ReportNoMember(const Cell& cell) const;
  bool ReportNoValue(const Cell& cell) const;
  bool ReportMisfit(const Cell& cell, const std::vector<TableValue>& values, const std::type_info& member) const;

  ByteReader data_;
  const ExcelTablesConfig& config_;
  ExceptionHandler onError_;
  int row_ = 0;
};

}  // namespace tindlewick
