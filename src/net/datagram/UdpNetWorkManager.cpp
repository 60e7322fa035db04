/*
 * Frames outgoing payloads as id, kind and counted data, and routes incoming text to the callback
 * registered for its id. `Init` builds the socket client and points its receive handler at
 * `OnReveMessage`; after that `OnUpdate` pumps the client, and a datagram passes through
 * `ReadText` to the callback table. A null `client` turns sending and updating into no-ops. The
 * table is separate from the client, so callbacks can be registered before `Init` and remain after
 * `OnQuit`.
 */
#include "net/datagram/UdpNetWorkManager.h"

#include <fmt/core.h>

#include "data/ByteBuffer.h"
#include "engine/Engine.h"
#include "engine/platform/Desktop.h"
#include "framework/Util.h"
#include "net/datagram/MyUdpClient.h"

namespace tindlewick {

UdpNetWorkManager::UdpNetWorkManager() = default;

// Defined here because the header only forward-declares MyUdpClient, and unique_ptr needs the
// complete type to delete it.
UdpNetWorkManager::~UdpNetWorkManager() = default;

void UdpNetWorkManager::Init(const std::string& ip, int serverPort, int localPort) {
  auto made = std::make_unique<MyUdpClient>();
  try {
    made->Init(ip, serverPort, localPort);
  } catch (const std::exception& error) {
    Util::LogError(std::string("the datagram client cannot start: ") + error.what());
    return;
  }
  made->onReceveData = [this](int id, ByteBuffer& rest) { OnReveMessage(id, rest); };
  // Stored only once its `Init` has succeeded, so a client that failed to start never gets here.
  client = std::move(made);
}

void UdpNetWorkManager::AddStringEvent(int id, StringCallback callback) {
  stringMesageEvent.try_emplace(id, std::move(callback));
}

void UdpNetWorkManager::SendMessage(int id, const std::string& data) {
  if (!client || !networkEnable) return;
  if (data.size() > ByteBuffer::kLongestRun) {
    return Util::LogError(fmt::format("datagram {0} is refused: {1} bytes of text", id, data.size()));
  }
  ByteBuffer buffer;
  // Only the low 16 bits travel: id 70000 would go out as 4464.
  buffer.WriteShort(static_cast<std::uint16_t>(id));
  buffer.WriteByte(kText);
  buffer.WriteString(data);
  Util::LogWarning(fmt::format(" ----->>>>send data to server id:{0} length:{1}  content:{2}", id, data.size(), data));
  client->SendMessage(buffer);
}

void UdpNetWorkManager::SendMessage(int id, const Bytes& data) {
  if (!client || !networkEnable) return;
  if (data.size() > ByteBuffer::kLongestRun) {
    return Util::LogError(fmt::format("datagram {0} is refused: {1} bytes", id, data.size()));
  }
  ByteBuffer buffer;
  buffer.WriteShort(static_cast<std::uint16_t>(id));
  buffer.WriteByte(kBytes);
  buffer.WriteBytes(data);
  Util::LogWarning(fmt::format("----->>>>send binary data to server id:{0} length:{1}", id, data.size()));
  client->SendMessage(buffer);
}

std::optional<std::string> UdpNetWorkManager::ReadText(ByteBuffer& rest) {
  if (rest.ReadByte() != kText) return std::nullopt;
  return rest.ReadString();
}

void UdpNetWorkManager::OnReveMessage(int id, ByteBuffer& rest) {
  const std::optional<std::string> read = ReadText(rest);
  if (!read) return;
  const std::string& text = *read;
  Util::Log(fmt::format("recive string message <<<<<<------- id:{0}  content:{1}", id, text));
  const auto found = stringMesageEvent.find(id);
  if (found == stringMesageEvent.end()) return;
  // An empty callback is removed at its first message, which frees the id for `AddStringEvent`
  // again.
  if (!found->second) {
    stringMesageEvent.erase(found);
    return;
  }
  // A copy, since the callback may remove its own id and so destroy the stored one while it runs.
  const StringCallback callback = found->second;
  callback(text);
}

void UdpNetWorkManager::InitNetworkState() { networkEnable = Engine::I().GetDesktop().Network() != Reachability::None; }

int UdpNetWorkManager::LocalPort() const { return client ? client->LocalPort() : 0; }

void UdpNetWorkManager::OnUpdate() {
  if (client) client->Update();
}

void UdpNetWorkManager::OnQuit() { client.reset(); }

void UdpNetWorkManager::OnDestroy() { client.reset(); }

}  // namespace tindlewick
