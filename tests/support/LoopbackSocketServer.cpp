/*
 * A background thread polls the listening socket and the current client, accepts connections and
 * appends what arrives to one buffer that outlives each connection. The test's thread sends, hangs
 * up and reads the results meanwhile, so the client descriptor, the connection count and the
 * buffer are guarded by a mutex. A new client replaces the previous one. AwaitMessages parses the
 * buffer again and again while the app is stepped.
 */
#include "support/LoopbackSocketServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/Driver.h"

namespace tindlewick {
namespace {

// Bounds how long the thread sleeps, and so how soon it notices `stopping` or a hangup made by the
// test.
constexpr int kPollMilliseconds = 5;

/// A socket bound to a free loopback port, and that port.
std::pair<int, int> BindLoopback() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket for the loopback server");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(fd);
    throw std::runtime_error("the loopback server cannot bind");
  }
  return {fd, ntohs(address.sin_port)};
}

}  // namespace

struct LoopbackSocketServer::State {
  void Serve() {
    std::vector<std::uint8_t> buffer(4096);
    while (!stopping) {
      // Built anew each round because the client can change between rounds. Without a client, only
      // the first entry is polled.
      pollfd watched[2] = {{listener, POLLIN, 0}, {Client(), POLLIN, 0}};
      if (::poll(watched, watched[1].fd >= 0 ? 2 : 1, kPollMilliseconds) <= 0) continue;
      if (watched[0].revents & POLLIN) Accept();
      if (watched[1].fd < 0 || !(watched[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t count = ::recv(watched[1].fd, buffer.data(), buffer.size(), 0);
      const std::scoped_lock lock(mutex);
      // Zero means that the peer closed, and a negative count is an error. The comparison keeps a
      // newer client from being closed on account of an older descriptor.
      if (count <= 0) {
        if (client == watched[1].fd) CloseClient();
        continue;
      }
      received.insert(received.end(), buffer.begin(), buffer.begin() + count);
    }
  }

  void Accept() {
    const int accepted = ::accept(listener, nullptr, nullptr);
    if (accepted < 0) return;
    const std::scoped_lock lock(mutex);
    // The earlier client is closed before its descriptor is overwritten, or it would leak. The
    // count is never lowered, so two clients in turn give 2.
    CloseClient();
    client = accepted;
    ++connections;
  }

  int Client() {
    const std::scoped_lock lock(mutex);
    return client;
  }

  /// Under the lock.
  void CloseClient() {
    // Resetting to -1 makes a second call harmless, as when the destructor hangs up after a test
    // already did.
    if (client >= 0) ::close(client);
    client = -1;
  }

  int listener = -1;
  int port = 0;
  mutable std::mutex mutex;
  int client = -1;
  int connections = 0;
  std::vector<std::uint8_t> received;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

LoopbackSocketServer::LoopbackSocketServer() : state_(std::make_unique<State>()) {
  std::tie(state_->listener, state_->port) = BindLoopback();
  if (::listen(state_->listener, 4) != 0) throw std::runtime_error("the loopback server cannot listen");
  state_->thread = std::thread([state = state_.get()] { state->Serve(); });
}

LoopbackSocketServer::~LoopbackSocketServer() {
  // The thread has to end before the sockets are closed, since it polls both of them until then.
  state_->stopping = true;
  state_->thread.join();
  Hangup();
  ::close(state_->listener);
}

int LoopbackSocketServer::RefusingPort() {
  // The kernel picks a free port, and the socket is closed without ever listening, so that a
  // connection there is refused.
  const auto [fd, port] = BindLoopback();
  ::close(fd);
  return port;
}

int LoopbackSocketServer::Port() const { return state_->port; }

bool LoopbackSocketServer::HasClient() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->client >= 0;
}

void LoopbackSocketServer::Send(const std::vector<std::uint8_t>& bytes) {
  const std::scoped_lock lock(state_->mutex);
  if (state_->client < 0) throw std::logic_error("the loopback server has no client to send to");
  // One send may take only part of the bytes. If 4,000 of 10,000 are taken, the next call offers
  // the other 6,000. MSG_NOSIGNAL turns a broken connection into an error return, and so into the
  // exception below, instead of a signal that ends the process.
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t count = ::send(state_->client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) throw std::runtime_error("the loopback server could not send");
    sent += static_cast<std::size_t>(count);
  }
}

void LoopbackSocketServer::Hangup() {
  const std::scoped_lock lock(state_->mutex);
  state_->CloseClient();
}

std::vector<std::uint8_t> LoopbackSocketServer::Received() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->received;
}

std::vector<Wire::Message> LoopbackSocketServer::AwaitMessages(Driver& app, std::size_t count) const {
  std::vector<Wire::Message> messages;
  app.WaitInRealTime([&] {
    // The bytes may end in the middle of a message, so std::out_of_range counts as "not yet". Each
    // try reads everything from the start and replaces `messages`, so nothing is listed twice.
    try {
      messages = Wire::Read(Received());
    } catch (const std::out_of_range&) {
      return false;
    }
    return messages.size() >= count;
  });
  return messages;
}

int LoopbackSocketServer::Connections() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->connections;
}

}  // namespace tindlewick
