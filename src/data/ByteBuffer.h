#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "helpers/bytes/ByteReader.h"
#include "helpers/bytes/ByteWriter.h"

namespace tindlewick {

/// The serialiser of stored records and binary messages: little-endian numbers, and texts and byte runs behind a
/// 16-bit count. A buffer either writes or reads; asking the other of it, or anything after `Close`, throws
/// std::logic_error.
class ByteBuffer {
 public:
  static constexpr std::size_t kLongestRun = 0xFFFF;

  /// For writing.
  ByteBuffer() : writer_(std::in_place) {}
  /// For reading. Does not copy: `data` must outlive the buffer.
  explicit ByteBuffer(ByteSpan data) : reader_(std::in_place, data) {}
  /// For reading; keeps a temporary.
  explicit ByteBuffer(Bytes&& data) : reader_(std::in_place, std::move(data)) {}

  /// Throws std::length_error for a run that the count cannot hold.
  static void CheckFits(std::size_t size);

  void WriteByte(std::uint8_t v) { Writer().WriteByte(v); }
  void WriteShort(std::uint16_t v) { Writer().WriteShort(v); }
  void WriteInt(std::int32_t v) { Writer().WriteInt(v); }
  void WriteUInt(std::uint32_t v) { Writer().WriteUInt(v); }
  void WriteLong(std::int64_t v) { Writer().WriteLong(v); }
  void WriteFloat(float v) { Writer().WriteFloat(v); }
  void WriteDouble(double v) { Writer().WriteDouble(v); }
  /// These two write nothing of a run that is too long; see `CheckFits`.
  void WriteString(std::string_view v);
  void WriteBytes(ByteSpan v);
  void Flush() { Writer().Flush(); }
  Bytes ToBytes() { return Writer().ToBytes(); }

  /// A number or a count cut off by the end of the data throws std::out_of_range.
  std::uint8_t ReadByte() { return Reader().ReadByte(); }
  std::uint16_t ReadShort() { return Reader().ReadShort(); }
  std::int32_t ReadInt() { return Reader().ReadInt(); }
  std::int64_t ReadLong() { return Reader().ReadLong(); }
  float ReadFloat() { return Reader().ReadFloat(); }
  double ReadDouble() { return Reader().ReadDouble(); }
  /// A run cut off by the end of the data gives what is left.
  std::string ReadString();
  Bytes ReadBytes() { return Take(ReadShort()); }
  /// All that lies behind a leading 4-byte field, which the caller has read.
  Bytes ReadAllBytes();

  /// Both are 0 in a buffer that writes.
  int readPos() const { return reader_ ? reader_->ReadPos() : 0; }
  int dataLength() const { return reader_ ? reader_->DataLength() : 0; }
  bool AtEnd() const { return readPos() >= dataLength(); }

  void Reset();
  void Close();

 private:
  ByteWriter& Writer();
  ByteReader& Reader();
  Bytes Take(std::size_t count);

  std::optional<ByteWriter> writer_;
  std::optional<ByteReader> reader_;
};

}  // namespace tindlewick
