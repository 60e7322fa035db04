#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "helpers/bytes/Bytes.h"

namespace tindlewick {

/// The TCP transport of the socket client. It connects, reads and writes on a thread of its own and tells of every
/// frame and every change of the connection through `report`, as a NetWorkProtocal event; it calls nothing else.
/// Any thread may use it, but never from inside `report`.
class SocketClient {
 public:
  /// Runs on the socket's thread with the event and its data: the frame for NetMessage, the event id as a u16
  /// otherwise.
  using Report = std::function<void(int event, Bytes data)>;

  static constexpr std::size_t MAX_READ = 8192;

  explicit SocketClient(Report report);
  /// Closes the connection and joins the thread.
  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  /// Closes any old connection and starts a new one, whose reading starts afresh: Connect on success, ConnectError
  /// when the host resolves to nothing, refuses or takes longer than `connectTimeout`.
  void SendConnect(const std::string& host, int port);
  /// Puts the 16-bit length before the frame and writes it whole, after the frames sent before it. Without a
  /// connection the frame is dropped with a warning; one too long for the length is refused with an error.
  void SendMessage(ByteSpan frame);
  /// The same, but returns once the frame has been written, with whether it was.
  bool SendMessageSync(ByteSpan frame);
  /// Ends the connection; a read that was under way reports Exception. Returns once the thread has ended.
  void Close();
  void OnRemove() { Close(); }
  bool Connected() const;

  std::chrono::milliseconds connectTimeout{3000};

 private:
  struct Connection;

  /// False, with a warning, when there is no connection to write to.
  bool Write(ByteSpan frame, std::shared_ptr<std::promise<bool>> written);

  Report report_;
  mutable std::mutex lock_;
  std::shared_ptr<Connection> connection_;
};

}  // namespace tindlewick
