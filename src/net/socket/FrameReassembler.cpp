/*
 * Collects reads in one buffer and copies out the whole frames.
 */
#include "net/socket/FrameReassembler.h"

namespace tindlewick {

std::vector<Bytes> FrameReassembler::OnReceive(ByteSpan received) {
  constexpr std::size_t kLengthSize = 2;
  memStream_.insert(memStream_.end(), received.begin(), received.end());
  std::vector<Bytes> frames;
  std::size_t read = 0;
  while (memStream_.size() - read >= kLengthSize) {
    // Low byte first: 0x02 0x01 means 258 bytes.
    const std::size_t length = memStream_[read] | (std::size_t{memStream_[read + 1]} << 8);
    // The loop condition keeps this subtraction from wrapping below zero.
    if (memStream_.size() - read - kLengthSize < length) break;
    const auto start = memStream_.begin() + static_cast<std::ptrdiff_t>(read + kLengthSize);
    frames.emplace_back(start, start + static_cast<std::ptrdiff_t>(length));
    read += kLengthSize + length;
  }
  // Erased once after the loop, so the unfinished tail moves only once.
  memStream_.erase(memStream_.begin(), memStream_.begin() + static_cast<std::ptrdiff_t>(read));
  return frames;
}

}  // namespace tindlewick
