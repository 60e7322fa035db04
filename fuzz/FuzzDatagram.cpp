#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "data/ByteBuffer.h"
#include "net/datagram/MyUdpClient.h"
#include "net/datagram/UdpNetWorkManager.h"

namespace tindlewick {
namespace {

/// Reads what lies behind the id as the datagram manager does. A text that reads, sent again as the manager sends it,
/// reads as itself under the same id.
void ReadAsTheManager(int id, ByteBuffer& rest) {
  const std::optional<std::string> text = UdpNetWorkManager::ReadText(rest);
  // Mended UTF-8 can outgrow the count it came with.
  if (!text || text->size() > ByteBuffer::kLongestRun) return;
  ByteBuffer again;
  again.WriteShort(static_cast<std::uint16_t>(id));
  again.WriteByte(UdpNetWorkManager::kText);
  again.WriteString(*text);
  const Bytes datagram = again.ToBytes();
  ByteBuffer reread(datagram);
  if (reread.ReadShort() != id || UdpNetWorkManager::ReadText(reread) != text) std::abort();
}

}  // namespace
}  // namespace tindlewick

/// Hands the bytes to the datagram client as one datagram from its server, on to the manager's reading. A datagram cut
/// short is logged and dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  static MyUdpClient& client = [&]() -> MyUdpClient& {
    static MyUdpClient made;
    made.onReceveData = ReadAsTheManager;
    return made;
  }();
  client.HandOver({data, size});
  return 0;
}
