#pragma once

#include <string>

#include "helpers/bytes/Bytes.h"

namespace tindlewick {

/// Reads what ByteWriter writes: little-endian numbers, and texts and blocks behind a 32-bit length. A number cut off
/// by the end of the data throws std::out_of_range; any read after `Close` throws std::logic_error.
class ByteReader {
 public:
  /// Does not copy: `data` must outlive the reader.
  explicit ByteReader(ByteSpan data) : data_(data) {}
  /// Keeps a temporary, such as another reader's `ReadBytes()`.
  explicit ByteReader(Bytes&& data) : owned_(std::move(data)), data_(owned_) {}
  ByteReader(const ByteReader&) = delete;
  ByteReader& operator=(const ByteReader&) = delete;

  int DataLength() const { return static_cast<int>(data_.size()); }
  int ReadPos() const { return static_cast<int>(position_); }

  std::uint8_t ReadByte();
  std::uint16_t ReadShort();
  std::int32_t ReadInt();
  std::int64_t ReadLong();
  float ReadFloat();
  double ReadDouble();

  /// A length beyond the end gives what is left; a negative one throws std::invalid_argument.
  std::string ReadString();
  Bytes ReadBytes();
  Bytes ReadAllBytes();
  /// The next `count` bytes, or what is left, as a view into the data.
  ByteSpan TakeUpTo(std::size_t count);

  void Reset() { position_ = 0; }
  void Close() { closed_ = true; }
  void Dispose() { Close(); }

 private:
  ByteSpan TakeBlock();
  template <class Unsigned>
  Unsigned TakeNumber();

  Bytes owned_;
  ByteSpan data_;
  std::size_t position_ = 0;
  bool closed_ = false;
};

}  // namespace tindlewick
