#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tindlewick {

/// A UDP socket on a free loopback port, that sends exactly the bytes it is given.
class LoopbackDatagramPeer {
 public:
  LoopbackDatagramPeer();
  ~LoopbackDatagramPeer();
  LoopbackDatagramPeer(const LoopbackDatagramPeer&) = delete;
  LoopbackDatagramPeer& operator=(const LoopbackDatagramPeer&) = delete;

  int Port() const { return port_; }
  void SendTo(int port, const std::vector<std::uint8_t>& datagram) const;
  /// The next datagram, or none after that long.
  std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace tindlewick
