#pragma once

#include <optional>
#include <string>
#include <utility>

#include "helpers/CTuple.h"
#include "helpers/Describe.h"
#include "helpers/JsonHelper.h"
#include "helpers/messages/MessageItem.h"
#include "net/socket/NetProtocol.h"
#include "net/socket/NetworkManager.h"

/// Keeps a value in step with the game server over the socket client. Slow to compile: include it from source files
/// only.
namespace tindlewick::NetSyncFunction {

/// The envelope of a value sent for syncing.
template <class T>
struct SyncMessage {
  std::string SC;
  T SD{};
  BOOST_DESCRIBE_CLASS(SyncMessage, (), (SC, SD), (), ())
};

/// How long the server has to answer a sync request, in seconds.
inline constexpr float kReplySeconds = 10;

template <class T>
std::string GetSendJson(const std::string& syncCode, const T& syncData) {
  return JsonHelper::ToJson(SyncMessage<T>{syncCode, syncData});
}

template <class T>
void Sync_C2S(const std::string& code, const T& data) {
  NetworkManager::I().SendStringMessage(NetMessage::RealTimeSync_C2S, GetSendJson(code, data));
}

/// The value of a successful reply; none when the reply fails or is malformed.
template <class T>
std::optional<T> ReplyValue(const std::string& json) {
  try {
    auto reply = JsonHelper::DecodeJosn<MessageItem<T>>(json);
    if (reply.SC != MessageItem<>::kSuccess) return std::nullopt;
    return std::move(reply.A);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// Asks the server for its value; the callback gets it, or false and the default when the reply fails or is
/// malformed.
template <class T>
void Sync_S2C(const std::string& code, Delegate<void(bool ok, const T& value)> callback) {
  const auto onReply = [callback](int, const std::string& json) {
    if (const std::optional<T> value = ReplyValue<T>(json)) return callback(true, *value);
    callback(false, T{});
  };
  NetworkManager::I().SendStringMessage(NetMessage::RealTimeSync_S2C, JsonHelper::ToJson(CTuple<>::Create(code)),
                                        onReply, kReplySeconds);
}

}  // namespace tindlewick::NetSyncFunction
