#pragma once

#include <vector>

#include "helpers/bytes/Bytes.h"

namespace tindlewick {

/// Cuts the TCP stream into message frames, each behind a 16-bit length. Whatever a read ends in the middle of, the
/// length field included, waits for the next.
class FrameReassembler {
 public:
  /// The frames that the bytes complete, in order.
  std::vector<Bytes> OnReceive(ByteSpan received);
  /// The bytes of a frame that is not yet whole.
  std::size_t Waiting() const { return memStream_.size(); }
  void Clear() { memStream_.clear(); }

 private:
  Bytes memStream_;
};

}  // namespace tindlewick
