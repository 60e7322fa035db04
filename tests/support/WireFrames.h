#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The socket protocol written out by hand from its wire table, so that the tests never check the client's packer
/// against itself. All numbers are little-endian:
///
///   N u16 | code u16 | type u8 | flags u8 | msgId u16 | time i64 | length u16 | body (length bytes)
namespace tindlewick::Wire {

using Bytes = std::vector<std::uint8_t>;

struct Message {
  int code = 0;
  int type = 0;
  int flags = 0;
  int msgId = 0xFFFF;
  std::int64_t time = 0;
  /// As it travels, compressed or not.
  Bytes body;

  std::string Text() const { return {body.begin(), body.end()}; }
};

inline void Put(Bytes& out, std::uint64_t value, int size) {
  for (int byte = 0; byte < size; ++byte) out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

inline Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

/// The message frame alone, without N.
inline Bytes Frame(const Message& message) {
  Bytes out;
  Put(out, static_cast<std::uint16_t>(message.code), 2);
  Put(out, static_cast<std::uint8_t>(message.type), 1);
  Put(out, static_cast<std::uint8_t>(message.flags), 1);
  Put(out, static_cast<std::uint16_t>(message.msgId), 2);
  Put(out, static_cast<std::uint64_t>(message.time), 8);
  Put(out, message.body.size(), 2);
  out.insert(out.end(), message.body.begin(), message.body.end());
  return out;
}

/// N and the frame, as the stream carries it.
inline Bytes Wrap(const Bytes& frame) {
  Bytes out;
  Put(out, frame.size(), 2);
  out.insert(out.end(), frame.begin(), frame.end());
  return out;
}

inline Bytes Transport(const Message& message) { return Wrap(Frame(message)); }

inline std::uint64_t Get(const Bytes& in, std::size_t at, int size) {
  if (at + static_cast<std::size_t>(size) > in.size()) throw std::out_of_range("the stream ends inside a number");
  std::uint64_t value = 0;
  for (int byte = 0; byte < size; ++byte) value |= std::uint64_t{in[at + static_cast<std::size_t>(byte)]} << (8 * byte);
  return value;
}

/// Every whole message of a stream; a trailing piece of one throws.
inline std::vector<Message> Read(const Bytes& stream) {
  std::vector<Message> messages;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t n = Get(stream, at, 2);
    if (at + 2 + n > stream.size()) throw std::out_of_range("the stream ends inside a frame");
    Message message;
    message.code = static_cast<int>(Get(stream, at + 2, 2));
    message.type = static_cast<int>(Get(stream, at + 4, 1));
    message.flags = static_cast<int>(Get(stream, at + 5, 1));
    message.msgId = static_cast<int>(Get(stream, at + 6, 2));
    message.time = static_cast<std::int64_t>(Get(stream, at + 8, 8));
    const std::size_t length = Get(stream, at + 16, 2);
    if (16 + length != n) throw std::out_of_range("a frame's length does not match its body");
    const auto body = stream.begin() + static_cast<std::ptrdiff_t>(at + 18);
    message.body.assign(body, body + static_cast<std::ptrdiff_t>(length));
    messages.push_back(std::move(message));
    at += 2 + n;
  }
  return messages;
}

}  // namespace tindlewick::Wire
