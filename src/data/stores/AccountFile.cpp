/*
 * Turns a map of stored values into one run of bytes and back. The reading side goes on to the end
 * of the buffer and, when something fails, hands back the items gathered so far with a text of
 * what went wrong. Both sides rely on the same order of fields, so a change to one needs the same
 * change in the other.
 */
#include "data/stores/AccountFile.h"

#include <algorithm>
#include <stdexcept>

namespace tindlewick {
namespace {

/// The bytes as they stand, so that a text that is not UTF-8 survives being kept aside; readers of the store decode.
std::string ReadText(ByteBuffer& buffer) { return std::string(AsText(buffer.ReadBytes())); }

void ReadItem(ByteBuffer& buffer, AccountFile::Content& content) {
  std::string key = ReadText(buffer);
  DataItem item{SerializeDataTools::ReadDataByType(buffer, SerializeDataType{buffer.ReadByte()})};
  // The length of a value follows from its type, so after an unknown type the start of the next
  // item cannot be found and parsing ends here.
  if (item.type() == SerializeDataType::None) throw std::runtime_error("an item has an unknown type");
  item.addTime = buffer.ReadLong();
  // An item enters the map only once its last field is read, so a cut-off one is dropped whole.
  // For a repeated key the first item stays and reading goes on.
  if (!content.items.emplace(std::move(key), std::move(item)).second) content.damage = "a key occurs twice";
}

}  // namespace

void SerializeDataTools::WriteDataByType(ByteBuffer& buffer, const DataItem::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) buffer.WriteLong(*integer);
  if (const auto* real = std::get_if<double>(&value)) buffer.WriteDouble(*real);
  if (const auto* text = std::get_if<std::string>(&value)) buffer.WriteBytes(AsBytes(*text));
  if (const auto* bytes = std::get_if<Bytes>(&value)) buffer.WriteBytes(*bytes);
}

DataItem::Value SerializeDataTools::ReadDataByType(ByteBuffer& buffer, SerializeDataType type) {
  switch (type) {
    case SerializeDataType::Long: return buffer.ReadLong();
    case SerializeDataType::Double: return buffer.ReadDouble();
    case SerializeDataType::String: return ReadText(buffer);
    case SerializeDataType::Bytes: return buffer.ReadBytes();
    default: return {};
  }
}

AccountFile::Content AccountFile::Parse(ByteSpan file) {
  Content content;
  if (file.empty()) return content;
  try {
    ByteBuffer buffer(file);
    const int count = buffer.ReadInt();
    // The count only checks the result, so that a damaged count hides no item.
    while (!buffer.AtEnd()) ReadItem(buffer, content);
    // A duplicate also upsets the count: 3 announced with one key twice leaves 2 items. The
    // earlier text is kept, as it names the cause.
    if (content.damage.empty() && count != std::ssize(content.items)) content.damage = "the count of items is wrong";
  } catch (const std::exception& error) {
    content.damage = error.what();
  }
  return content;
}

Bytes AccountFile::Format(const Items& items) {
  ByteBuffer buffer;
  // The count must skip the same items as the loop below: 5 items with 2 not isAble are written as
  // 3.
  buffer.WriteInt(static_cast<int>(std::ranges::count_if(items, [](const auto& item) { return item.second.isAble; })));
  for (const auto& [key, item] : items) {
    if (!item.isAble) continue;
    buffer.WriteBytes(AsBytes(key));
    buffer.WriteByte(static_cast<std::uint8_t>(item.type()));
    SerializeDataTools::WriteDataByType(buffer, item.data);
    buffer.WriteLong(item.addTime);
  }
  return buffer.ToBytes();
}

}  // namespace tindlewick
