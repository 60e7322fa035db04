/*
 * Carries out the buffer's handling of runs, each a 16-bit count and then its bytes. Reads and
 * writes pass through `Reader` and `Writer`, which throw when that side is not open.
 */
#include "data/ByteBuffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "helpers/StringHelper.h"

namespace tindlewick {

void ByteBuffer::CheckFits(std::size_t size) {
  if (size <= kLongestRun) return;
  throw std::length_error(fmt::format("{} bytes are too many to store: the limit is {}", size, kLongestRun));
}

void ByteBuffer::WriteString(std::string_view v) { WriteBytes(AsBytes(StringHelper::Utf8ToString(AsBytes(v)))); }

void ByteBuffer::WriteBytes(ByteSpan v) {
  // Comes before the count is written: a size of 65536 would narrow to 0.
  CheckFits(v.size());
  WriteShort(static_cast<std::uint16_t>(v.size()));
  Writer().WriteRaw(v);
}

std::string ByteBuffer::ReadString() { return StringHelper::Utf8ToString(ReadBytes()); }

Bytes ByteBuffer::ReadAllBytes() {
  constexpr int kLeadingField = sizeof(std::int32_t);
  // With 10 bytes of data this asks for 6, counted from the current position. Data shorter than
  // the field gives 0 rather than a negative count.
  return Take(std::max(dataLength() - kLeadingField, 0));
}

void ByteBuffer::Reset() { reader_ ? reader_->Reset() : Writer().Reset(); }

void ByteBuffer::Close() {
  writer_.reset();
  reader_.reset();
}

ByteWriter& ByteBuffer::Writer() {
  if (!writer_) throw std::logic_error("the buffer is not open for writing");
  return *writer_;
}

ByteReader& ByteBuffer::Reader() {
  if (!reader_) throw std::logic_error("the buffer is not open for reading");
  return *reader_;
}

Bytes ByteBuffer::Take(std::size_t count) {
  const ByteSpan run = Reader().TakeUpTo(count);
  return Bytes(run.begin(), run.end());
}

}  // namespace tindlewick
