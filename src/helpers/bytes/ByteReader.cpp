#include "helpers/bytes/ByteReader.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "helpers/StringHelper.h"

namespace tindlewick {

ByteSpan ByteReader::TakeUpTo(std::size_t count) {
  if (closed_) throw std::logic_error("the reader is closed");
  const ByteSpan taken = data_.subspan(position_, std::min(count, data_.size() - position_));
  position_ += taken.size();
  return taken;
}

ByteSpan ByteReader::TakeBlock() {
  const std::int32_t length = ReadInt();
  if (length < 0) throw std::invalid_argument("the data holds a negative length");
  return TakeUpTo(length);
}

template <class Unsigned>
Unsigned ByteReader::TakeNumber() {
  const ByteSpan bytes = TakeUpTo(sizeof(Unsigned));
  if (bytes.size() < sizeof(Unsigned)) throw std::out_of_range("the data ends inside a number");
  Unsigned value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) value |= Unsigned{bytes[i]} << 8 * i;
  return value;
}

std::uint8_t ByteReader::ReadByte() { return TakeNumber<std::uint8_t>(); }

std::uint16_t ByteReader::ReadShort() { return TakeNumber<std::uint16_t>(); }

std::int32_t ByteReader::ReadInt() { return static_cast<std::int32_t>(TakeNumber<std::uint32_t>()); }

std::int64_t ByteReader::ReadLong() { return static_cast<std::int64_t>(TakeNumber<std::uint64_t>()); }

float ByteReader::ReadFloat() { return std::bit_cast<float>(ReadInt()); }

double ByteReader::ReadDouble() { return std::bit_cast<double>(ReadLong()); }

std::string ByteReader::ReadString() { return StringHelper::Utf8ToString(TakeBlock()); }

Bytes ByteReader::ReadBytes() {
  const ByteSpan block = TakeBlock();
  return Bytes(block.begin(), block.end());
}

Bytes ByteReader::ReadAllBytes() {
  const ByteSpan rest = TakeUpTo(data_.size());
  return Bytes(rest.begin(), rest.end());
}

}  // namespace tindlewick
