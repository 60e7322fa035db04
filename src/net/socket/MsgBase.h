#pragma once

#include <cstdint>

#include "helpers/bytes/Bytes.h"

namespace tindlewick {

/// One message of the socket client, before packing or after unpacking.
struct MsgBase {
  /// `MsgId` when no reply is waited for.
  static constexpr int kNoMsgId = -1;

  explicit MsgBase(int code) : Code(code) {}
  MsgBase(int code, int msgId, std::int64_t time, Bytes data)
      : Code(code), MsgId(msgId), Time(time), Data(std::move(data)) {}
  MsgBase(int code, int type, int msgId, std::int64_t time, Bytes data)
      : Code(code), Type(type), MsgId(msgId), Time(time), Data(std::move(data)) {}

  int DataLength() const { return static_cast<int>(Data.size()); }

  int Code = 0;
  /// 0 for UTF-8 text, anything else for raw bytes.
  int Type = 0;
  int MsgId = kNoMsgId;
  /// Milliseconds since 1970 on the sender's clock.
  std::int64_t Time = 0;
  Bytes Data;
};

}  // namespace tindlewick
