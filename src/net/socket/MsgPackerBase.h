#pragma once

#include <cstddef>

#include "net/socket/MsgBase.h"

namespace tindlewick {

/// The frame codec of the socket client. A message frame, all little-endian:
///
///   code u16 | type u8 | flags u8 | msgId u16 | time i64 | length u16 | body
///
/// A body of more than 1,024 bytes travels as one gzip stream, with the flag COMPRESS_MASK. It keeps no state, so any
/// thread may pack and unpack.
class MsgPackerBase {
 public:
  static constexpr std::uint8_t COMPRESS_MASK = 0b1000'0000;
  static constexpr std::uint8_t NOCOMPRESS_MASK = 0;
  static constexpr std::size_t kHeaderSize = 16;
  /// The transport's own 16-bit length leaves no more room than this for a message frame.
  static constexpr std::size_t kLongestFrame = 0xFFFF;
  /// The most that a compressed body may inflate to: far more than any message of the server holds, far less than the
  /// 67 MB or so that a frame's 64 KB of deflate can spell.
  static constexpr std::size_t kLongestBody = 4 * 1024 * 1024;

  /// Exactly header and body. A body that does not fit the 16-bit lengths, even compressed, throws std::length_error:
  /// a message is never sent cut short.
  Bytes Pack(const MsgBase& message);
  /// Bytes after the body are ignored. A frame cut short throws std::out_of_range, a damaged gzip body or one that
  /// inflates beyond kLongestBody CompressionError.
  MsgBase UnPack(ByteSpan frame);
};

}  // namespace tindlewick
