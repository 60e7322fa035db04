#pragma once

#include <string_view>

#include "helpers/bytes/Bytes.h"

namespace tindlewick {

/// Builds the data that ByteReader reads. Any write after `Close` throws std::logic_error.
class ByteWriter {
 public:
  int DataLength() const { return static_cast<int>(data_.size()); }

  void WriteByte(std::uint8_t v);
  void WriteShort(std::uint16_t v);
  void WriteInt(std::int32_t v);
  void WriteUInt(std::uint32_t v);
  void WriteLong(std::int64_t v);
  void WriteFloat(float v);
  void WriteDouble(double v);
  void WriteString(std::string_view v);
  void WriteBytes(ByteSpan v);
  /// The bytes alone, with no length before them.
  void WriteRaw(ByteSpan v);

  Bytes ToBytes() const { return data_; }

  /// Later writes go over the data from its start.
  void Reset() { position_ = 0; }
  /// Nothing is ever held back, so there is nothing to do.
  void Flush() {}
  void Close() { closed_ = true; }
  void Dispose() { Close(); }

 private:
  /// Makes room for `count` bytes, moves past them, and returns where they start.
  std::size_t Advance(std::size_t count);
  template <class Integer>
  void Append(Integer value);

  Bytes data_;
  std::size_t position_ = 0;
  bool closed_ = false;
};

}  // namespace tindlewick
