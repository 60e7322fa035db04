#include <cstdlib>
#include <stdexcept>

#include "helpers/bytes/CompressHelper.h"
#include "net/socket/FrameReassembler.h"
#include "net/socket/MsgPackerBase.h"

namespace tindlewick {
namespace {

/// Every frame that the stream holds, unpacked as the network manager unpacks it; a damaged one is dropped.
void UnpackAll(const std::vector<Bytes>& frames) {
  for (const Bytes& frame : frames) {
    try {
      MsgPackerBase().UnPack(frame);
    } catch (const std::out_of_range&) {
    } catch (const CompressionError&) {
    }
  }
}

}  // namespace
}  // namespace tindlewick

/// Reads the bytes as what the game server sends down the socket. The first byte chooses how the stream is cut into
/// reads, since TCP keeps no boundaries: the frames must be the same however it is cut.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  if (size == 0) return 0;
  const std::size_t cut = data[0] + 1;
  const ByteSpan stream(data + 1, size - 1);

  FrameReassembler whole;
  const std::vector<Bytes> frames = whole.OnReceive(stream);
  FrameReassembler pieces;
  std::vector<Bytes> reassembled;
  for (std::size_t at = 0; at < stream.size(); at += cut) {
    for (Bytes& frame : pieces.OnReceive(stream.subspan(at, std::min(cut, stream.size() - at)))) {
      reassembled.push_back(std::move(frame));
    }
  }
  if (reassembled != frames || pieces.Waiting() != whole.Waiting()) std::abort();
  UnpackAll(frames);
  return 0;
}
