#pragma once

#include <map>
#include <string>
#include <variant>

#include "data/ByteBuffer.h"

namespace tindlewick {

enum class SerializeDataType : std::uint8_t { None = 0, Long = 1, Double = 2, String = 3, Bytes = 4 };

/// One value of the account data.
struct DataItem {
  /// In the order of `SerializeDataType`.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string, Bytes>;

  SerializeDataType type() const { return static_cast<SerializeDataType>(data.index()); }

  Value data;
  /// Whether it goes into the file.
  bool isAble = true;
  /// When its key was first stored, in ticks of local time.
  std::int64_t addTime = 0;
};

namespace SerializeDataTools {

void WriteDataByType(ByteBuffer& buffer, const DataItem::Value& value);
/// Reads nothing for a type that has no encoding.
DataItem::Value ReadDataByType(ByteBuffer& buffer, SerializeDataType type);

}  // namespace SerializeDataTools

/// The layout of "gameData.gb": an int32 count, then for each item its key, its type byte, its value and its `addTime`.
namespace AccountFile {

using Items = std::map<std::string, DataItem, std::less<>>;

struct Content {
  /// Of a damaged file, those that could be read.
  Items items;
  /// What is wrong with the file; empty when it is sound.
  std::string damage;
};

Content Parse(ByteSpan file);
Bytes Format(const Items& items);

}  // namespace AccountFile
}  // namespace tindlewick
