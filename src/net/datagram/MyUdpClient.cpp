#include "net/datagram/MyUdpClient.h"

#include <fmt/core.h>
#include <boost/asio.hpp>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>

#include "framework/Util.h"

namespace tindlewick {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;

namespace {

/// The longest datagram that UDP carries.
constexpr std::size_t kLongestDatagram = 65'507;
/// A datagram must hold more than its id's first byte.
constexpr std::size_t kShortestDatagram = 2;

}  // namespace

struct MyUdpClient::Socket {
  void Receive() {
    udpClient.async_receive_from(asio::buffer(buffer), sender, [this](error_code error, std::size_t count) {
      if (error == asio::error::operation_aborted) return;
      if (error) {
        Util::LogWarning("the datagram socket failed to receive: " + error.message());
      } else if (sender != server) {
        Util::LogWarning(
            fmt::format("a datagram from {0}:{1} is dropped", sender.address().to_string(), sender.port()));
      } else if (count >= kShortestDatagram) {
        const std::scoped_lock lock(queueLock);
        receveMessageQue.emplace_back(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
      }
      Receive();
    });
  }

  asio::io_context io;
  udp::socket udpClient{io};
  udp::endpoint server;
  udp::endpoint sender;
  std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(kLongestDatagram);
  std::mutex queueLock;
  std::deque<Bytes> receveMessageQue;
  std::thread readThread;
};

MyUdpClient::MyUdpClient() = default;

MyUdpClient::~MyUdpClient() {
  // Nothing may leave a destructor: a failure to stop the reading thread is reported and goes no further.
  try {
    Release();
  } catch (const std::exception& error) {
    Util::LogError(fmt::format("the datagram client did not stop cleanly: {}", error.what()));
  }
}

void MyUdpClient::Init(const std::string& ip, int serverPort, int localPort) {
  Release();
  auto socket = std::make_unique<Socket>();
  error_code error;
  const asio::ip::address address = asio::ip::make_address(ip, error);
  if (error) throw std::invalid_argument("\"" + ip + "\" is no address for the datagram server");
  socket->server = udp::endpoint(address, static_cast<std::uint16_t>(serverPort));
  socket->udpClient.open(socket->server.protocol());
  socket->udpClient.bind(udp::endpoint(socket->server.protocol(), static_cast<std::uint16_t>(localPort)));
  socket->Receive();
  socket->readThread = std::thread([io = &socket->io] { io->run(); });
  socket_ = std::move(socket);
}

int MyUdpClient::LocalPort() const { return socket_ ? socket_->udpClient.local_endpoint().port() : 0; }

void MyUdpClient::SendMessage(ByteBuffer& buffer) {
  Bytes data = buffer.ToBytes();
  if (!socket_ || data.empty()) return;
  // The socket belongs to its thread.
  asio::post(socket_->io, [socket = socket_.get(), data = std::move(data)] {
    error_code error;
    socket->udpClient.send_to(asio::buffer(data), socket->server, 0, error);
    if (error) Util::LogWarning("a datagram was not sent: " + error.message());
  });
}

void MyUdpClient::Update() {
  if (!socket_) return;
  std::deque<Bytes> received;
  {
    const std::scoped_lock lock(socket_->queueLock);
    received.swap(socket_->receveMessageQue);
  }
  for (const Bytes& data : received) HandOver(data);
}

void MyUdpClient::HandOver(ByteSpan datagram) {
  if (datagram.size() < kShortestDatagram) return;
  ByteBuffer reader(datagram);
  const int id = reader.ReadShort();
  Util::Log(fmt::format("recve message message <<<<----- [id:{0}] [length:{1}]", id, datagram.size()));
  try {
    if (onReceveData) onReceveData(id, reader);
  } catch (const std::out_of_range& cut) {
    Util::LogWarning(fmt::format("datagram {0} is cut short: {1}", id, cut.what()));
  }
}

void MyUdpClient::Release() {
  if (!socket_) return;
  asio::post(socket_->io, [socket = socket_.get()] {
    // A socket that fails to close is let go all the same: nothing is sent or read on it again.
    error_code ignored;
    std::ignore = socket->udpClient.close(ignored);
  });
  socket_->readThread.join();
  socket_.reset();
}

}  // namespace tindlewick
