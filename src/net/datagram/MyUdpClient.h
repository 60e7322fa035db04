#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/ByteBuffer.h"

namespace tindlewick {

/// A UDP socket bound to a local port that exchanges datagrams with one server. A thread of its own receives them,
/// from the server's address and port only; `Update` hands them over on the main thread.
class MyUdpClient {
 public:
  /// The id, and the buffer positioned behind it.
  using ReceveData = std::function<void(int id, ByteBuffer& rest)>;

  MyUdpClient();
  /// Releases it.
  ~MyUdpClient();
  MyUdpClient(const MyUdpClient&) = delete;
  MyUdpClient& operator=(const MyUdpClient&) = delete;

  /// Port 0 binds any free one. An address that is none, or a port that cannot be bound, throws
  /// std::invalid_argument or std::system_error.
  void Init(const std::string& ip, int serverPort, int localPort);
  /// The local port it is bound to, 0 before `Init`.
  int LocalPort() const;
  void SendMessage(ByteBuffer& buffer);
  /// Main thread: every datagram that has arrived, oldest first.
  void Update();
  /// Main thread: reads the id of one datagram and hands the rest to `onReceveData`, as `Update` does with each. One
  /// that the handler finds cut short is logged; one of less than two bytes is dropped.
  void HandOver(ByteSpan datagram);
  /// Closes the socket, joins the thread and forgets what was not handed over.
  void Release();

  ReceveData onReceveData;

 private:
  struct Socket;

  std::unique_ptr<Socket> socket_;
};

}  // namespace tindlewick
