#include "net/account/ServerReply.h"

#include "framework/Util.h"
#include "helpers/JsonHelper.h"
#include "helpers/messages/MessageItem.h"

namespace tindlewick::ServerReply {

std::optional<Json> Payload(bool ok, std::string_view text, std::initializer_list<const char*> members,
                            const std::string& what) {
  if (!ok) return std::nullopt;
  try {
    Json reply = JsonHelper::DecodeJosn(text);
    if (!reply.is_object()) throw JsonError("it is no object");
    if (JsonHelper::FromValue<MessageItem<>>(reply).SC != MessageItem<>::kSuccess) return std::nullopt;
    for (const char* member : members) {
      if (!reply.contains(member)) throw JsonError(std::string("it lacks ") + member);
    }
    return reply;
  } catch (const JsonError& error) {
    Util::LogWarning(what + " is malformed: " + error.what());
    return std::nullopt;
  }
}

}  // namespace tindlewick::ServerReply
