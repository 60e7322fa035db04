#include "support/LoopbackDatagramPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tindlewick {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

}  // namespace

LoopbackDatagramPeer::LoopbackDatagramPeer() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof(address);
  // Binding to port 0 lets the kernel choose; getsockname then overwrites `address` with the port
  // actually given, which is read below.
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("the datagram peer cannot bind");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackDatagramPeer::~LoopbackDatagramPeer() { ::close(fd_); }

void LoopbackDatagramPeer::SendTo(int port, const std::vector<std::uint8_t>& datagram) const {
  const sockaddr_in to = Loopback(port);
  if (::sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) !=
      static_cast<ssize_t>(datagram.size())) {
    throw std::runtime_error("the datagram peer could not send");
  }
}

std::optional<std::vector<std::uint8_t>> LoopbackDatagramPeer::Receive(std::chrono::milliseconds limit) const {
  pollfd watched{fd_, POLLIN, 0};
  if (::poll(&watched, 1, static_cast<int>(limit.count())) <= 0) return std::nullopt;
  // Larger than any UDP payload over IPv4, so recv cuts nothing off. An empty datagram gives an
  // empty vector, not nullopt.
  std::vector<std::uint8_t> datagram(65'536);
  const ssize_t count = ::recv(fd_, datagram.data(), datagram.size(), 0);
  if (count < 0) return std::nullopt;
  datagram.resize(static_cast<std::size_t>(count));
  return datagram;
}

}  // namespace tindlewick
