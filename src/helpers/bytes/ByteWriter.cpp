#include "helpers/bytes/ByteWriter.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "helpers/bytes/ByteHelper.h"

namespace tindlewick {

std::size_t ByteWriter::Advance(std::size_t count) {
  if (closed_) throw std::logic_error("the writer is closed");
  data_.resize(std::max(data_.size(), position_ + count));
  return std::exchange(position_, position_ + count);
}

template <class Integer>
void ByteWriter::Append(Integer value) {
  const std::size_t offset = Advance(sizeof value);
  ByteHelper::WriteTo(data_, offset, value);
}

void ByteWriter::WriteByte(std::uint8_t v) { Append(v); }

void ByteWriter::WriteShort(std::uint16_t v) { Append(v); }

void ByteWriter::WriteInt(std::int32_t v) { Append(v); }

void ByteWriter::WriteUInt(std::uint32_t v) { Append(v); }

void ByteWriter::WriteLong(std::int64_t v) { Append(v); }

void ByteWriter::WriteFloat(float v) { Append(std::bit_cast<std::uint32_t>(v)); }

void ByteWriter::WriteDouble(double v) { Append(std::bit_cast<std::uint64_t>(v)); }

void ByteWriter::WriteString(std::string_view v) { WriteBytes(AsBytes(v)); }

void ByteWriter::WriteBytes(ByteSpan v) {
  if (!std::in_range<std::int32_t>(v.size())) throw std::length_error("the block is too long for a 32-bit length");
  WriteInt(static_cast<std::int32_t>(v.size()));
  WriteRaw(v);
}

void ByteWriter::WriteRaw(ByteSpan v) {
  const std::size_t offset = Advance(v.size());
  std::ranges::copy(v, data_.begin() + offset);
}

}  // namespace tindlewick
