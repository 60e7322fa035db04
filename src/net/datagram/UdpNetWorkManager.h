#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/singletons/SingleObject.h"
#include "helpers/bytes/Bytes.h"

namespace tindlewick {

class ByteBuffer;
class MyUdpClient;

/// Datagrams with the game server: an id, a kind (1 text, 2 bytes), and the payload behind a 16-bit count. Text
/// messages go to one handler per id on the main thread; byte messages are received and go nowhere.
class UdpNetWorkManager : public SingleObject<UdpNetWorkManager> {
 public:
  using StringCallback = Delegate<void(const std::string& text)>;

  static constexpr int kText = 1;
  static constexpr int kBytes = 2;

  UdpNetWorkManager();
  ~UdpNetWorkManager() override;

  /// An address or port that will not do is logged, and leaves it without a client.
  void Init(const std::string& ip, int serverPort, int localPort);
  /// The first handler of an id stays.
  void AddStringEvent(int id, StringCallback callback);
  void RemoveStringEvent(int id) { stringMesageEvent.erase(id); }
  /// Each does nothing without a client or while `networkEnable` is off; a payload too long for its count is refused
  /// with an error.
  void SendMessage(int id, const std::string& data);
  void SendMessage(int id, const Bytes& data);
  void InitNetworkState();
  /// The local port of the client, 0 without one.
  int LocalPort() const;
  /// What a datagram holds behind its id: the text of a text message, none for any other kind. A datagram with no
  /// kind throws std::out_of_range; a text cut off by the end gives what is there.
  static std::optional<std::string> ReadText(ByteBuffer& rest);

  bool networkEnable = true;

 protected:
  void OnUpdate() override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  void OnReveMessage(int id, ByteBuffer& rest);

  std::unique_ptr<MyUdpClient> client;
  std::map<int, StringCallback> stringMesageEvent;
};

}  // namespace tindlewick
