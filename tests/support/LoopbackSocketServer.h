#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/WireFrames.h"

namespace tindlewick {

class Driver;

/// A real TCP server on a free loopback port, for one client at a time. It records every byte it receives and sends
/// exactly the bytes it is given; WireFrames.h spells out what they mean.
class LoopbackSocketServer {
 public:
  LoopbackSocketServer();
  /// Hangs up and joins its thread.
  ~LoopbackSocketServer();

  /// A port on which nothing listens.
  static int RefusingPort();
  int Port() const;

  bool HasClient() const;
  /// Writes to the client that connected last, in one piece.
  void Send(const std::vector<std::uint8_t>& bytes);
  /// Closes the client's connection.
  void Hangup();
  /// Everything received so far, over every connection.
  std::vector<std::uint8_t> Received() const;
  /// Steps the app until that many whole messages have arrived, and gives all that have.
  std::vector<Wire::Message> AwaitMessages(Driver& app, std::size_t count) const;
  int Connections() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace tindlewick
