#include <cstdlib>
#include <stdexcept>

#include "data/ByteBuffer.h"
#include "net/datagram/HttpNetWorkMananger.h"

/// Reads the bytes as the body of a reply to a form message. Only a body too short for its id, code and the count of
/// its text fails to read, and what reads, written again as the server writes it, reads as itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  HttpNetWorkMananger::Reply reply;
  try {
    reply = HttpNetWorkMananger::ReadReply({data, size});
  } catch (const std::out_of_range&) {
    if (size >= HttpNetWorkMananger::kShortestReply) std::abort();
    return 0;
  }
  if (size < HttpNetWorkMananger::kShortestReply || reply.id < 0 || reply.id > 0xFFFF || reply.code < 0 ||
      reply.code > 0xFF)
    std::abort();
  // Mended UTF-8 can outgrow the count it came with.
  if (reply.data.size() > ByteBuffer::kLongestRun) return 0;
  ByteBuffer written;
  written.WriteShort(static_cast<std::uint16_t>(reply.id));
  written.WriteByte(static_cast<std::uint8_t>(reply.code));
  written.WriteString(reply.data);
  const HttpNetWorkMananger::Reply again = HttpNetWorkMananger::ReadReply(written.ToBytes());
  if (again.id != reply.id || again.code != reply.code || again.data != reply.data) std::abort();
  return 0;
}
