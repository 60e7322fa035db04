#include "net/socket/SocketClient.h"

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <deque>
#include <future>
#include <optional>
#include <thread>

#include "framework/Util.h"
#include "helpers/bytes/ByteWriter.h"
#include "net/socket/FrameReassembler.h"
#include "net/socket/MsgPackerBase.h"
#include "net/socket/NetProtocol.h"

namespace tindlewick {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// One attempt and what follows it. Everything but `connected` and the posting of work belongs to its thread.
struct SocketClient::Connection : std::enable_shared_from_this<Connection> {
  explicit Connection(Report reporter) : report(std::move(reporter)) {}

  void Start(const std::string& host, int port, std::chrono::milliseconds timeout) {
    work.emplace(io.get_executor());
    connectTimer.expires_after(timeout);
    connectTimer.async_wait([self = shared_from_this()](error_code error) {
      if (!error) self->Abandon();
    });
    resolver.async_resolve(host, std::to_string(port),
                           [self = shared_from_this()](error_code error, const tcp::resolver::results_type& found) {
                             self->OnResolved(error, found);
                           });
    thread = std::thread([this] { io.run(); });
  }

  void OnResolved(error_code error, const tcp::resolver::results_type& found) {
    if (error || found.empty()) {
      Util::LogError("host invalid");
      return Fail();
    }
    const tcp::endpoint first = *found.begin();
    socket.async_connect(first, [self = shared_from_this()](error_code failed) { self->OnConnected(failed); });
  }

  void OnConnected(error_code error) {
    if (error || closing) {
      if (error) Util::LogWarning("the connection failed: " + error.message());
      return Fail();
    }
    connectTimer.cancel();
    // Without it the small messages wait to go out together, which slows the replies but loses nothing.
    if (error_code failed; socket.set_option(tcp::no_delay(true), failed)) {
      Util::LogWarning("the connection sends with a delay: " + failed.message());
    }
    connected = true;
    report(NetWorkProtocal::Connect, {});
    BeginRead();
  }

  void Fail() {
    connectTimer.cancel();
    socket.close();
    report(NetWorkProtocal::ConnectError, {});
  }

  /// A connection that takes too long, or one given up while it was being made.
  void Abandon() {
    closing = true;
    resolver.cancel();
    socket.close();
  }

  void BeginRead() {
    socket.async_read_some(asio::buffer(byteBuffer), [self = shared_from_this()](error_code error, std::size_t count) {
      self->OnRead(error, count);
    });
  }

  void OnRead(error_code error, std::size_t count) {
    if (error == asio::error::eof) return OnDisconnected(NetWorkProtocal::Disconnect, "bytesRead < 1");
    if (error) return OnDisconnected(NetWorkProtocal::Exception, error.message());
    for (Bytes& frame : memStream.OnReceive(ByteSpan(byteBuffer.data(), count))) {
      report(NetWorkProtocal::NetMessage, std::move(frame));
    }
    BeginRead();
  }

  void OnDisconnected(int event, const std::string& why) {
    if (!connected.exchange(false)) return;
    socket.close();
    // The packet being written keeps its place: its completion comes all the same and tells whether it left.
    const auto unsent = outbox.begin() + (writing ? 1 : 0);
    std::for_each(unsent, outbox.end(), [](Outgoing& packet) { Done(packet, false); });
    outbox.erase(unsent, outbox.end());
    ByteWriter kind;
    kind.WriteShort(static_cast<std::uint16_t>(event));
    report(event, kind.ToBytes());
    Util::LogWarning("the connection ended: " + why);
  }

  /// A packet waiting to be written, and who waits for it.
  struct Outgoing {
    Bytes bytes;
    std::shared_ptr<std::promise<bool>> written;
  };

  static void Done(Outgoing& packet, bool ok) {
    if (packet.written) packet.written->set_value(ok);
  }

  void Enqueue(Outgoing packet) {
    if (!connected) return Done(packet, false);
    outbox.push_back(std::move(packet));
    if (outbox.size() == 1) WriteNext();
  }

  void WriteNext() {
    writing = true;
    asio::async_write(socket, asio::buffer(outbox.front().bytes),
                      [self = shared_from_this()](error_code error, std::size_t) {
                        self->writing = false;
                        Outgoing written = std::move(self->outbox.front());
                        self->outbox.pop_front();
                        Done(written, !error);
                        if (error) return self->OnDisconnected(NetWorkProtocal::Exception, error.message());
                        if (!self->outbox.empty()) self->WriteNext();
                      });
  }

  /// Lets the thread run out of work: every pending operation ends with an error.
  void Shut() {
    asio::post(io, [self = shared_from_this()] {
      self->Abandon();
      self->connectTimer.cancel();
      self->OnDisconnected(NetWorkProtocal::Exception, "closed");
    });
    work.reset();
    if (thread.joinable()) thread.join();
  }

  Report report;
  asio::io_context io;
  tcp::resolver resolver{io};
  tcp::socket socket{io};
  asio::steady_timer connectTimer{io};
  std::array<std::uint8_t, MAX_READ> byteBuffer{};
  FrameReassembler memStream;
  /// The front of `outbox` is being written.
  std::deque<Outgoing> outbox;
  bool writing = false;
  bool closing = false;
  std::atomic<bool> connected = false;
  /// Keeps the thread for as long as the connection is wanted, so that nothing posted to it is left undone.
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::thread thread;
};

SocketClient::SocketClient(Report report) : report_(std::move(report)) {}

SocketClient::~SocketClient() {
  // Nothing may leave a destructor: a failure to stop the connection's thread is reported and goes no further.
  try {
    Close();
  } catch (const std::exception& error) {
    Util::LogError(std::string("the socket client did not stop cleanly: ") + error.what());
  }
}

void SocketClient::SendConnect(const std::string& host, int port) {
  Close();
  const std::scoped_lock lock(lock_);
  connection_ = std::make_shared<Connection>(report_);
  connection_->Start(host, port, connectTimeout);
}

void SocketClient::SendMessage(ByteSpan frame) { Write(frame, nullptr); }

bool SocketClient::SendMessageSync(ByteSpan frame) {
  const auto written = std::make_shared<std::promise<bool>>();
  std::future<bool> result = written->get_future();
  if (!Write(frame, written)) return false;
  return result.get();
}

bool SocketClient::Write(ByteSpan frame, std::shared_ptr<std::promise<bool>> written) {
  if (frame.size() > MsgPackerBase::kLongestFrame) {
    Util::LogError("a frame of " + std::to_string(frame.size()) + " bytes is too long for its length and is refused");
    return false;
  }
  const std::scoped_lock lock(lock_);
  if (!connection_ || !connection_->connected) {
    Util::LogWarning("client.connected----->>false");
    return false;
  }
  ByteWriter packet;
  packet.WriteShort(static_cast<std::uint16_t>(frame.size()));
  packet.WriteRaw(frame);
  asio::post(connection_->io, [connection = connection_,
                               outgoing = Connection::Outgoing{packet.ToBytes(), std::move(written)}]() mutable {
    connection->Enqueue(std::move(outgoing));
  });
  return true;
}

void SocketClient::Close() {
  std::shared_ptr<Connection> ending;
  {
    const std::scoped_lock lock(lock_);
    ending = std::exchange(connection_, nullptr);
  }
  if (ending) ending->Shut();
}

bool SocketClient::Connected() const {
  const std::scoped_lock lock(lock_);
  return connection_ && connection_->connected;
}

}  // namespace tindlewick
