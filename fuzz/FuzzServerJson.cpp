#include <optional>

#include "helpers/JsonHelper.h"
#include "helpers/messages/MessageItem.h"
#include "net/account/AccountRecords.h"
#include "net/account/ServerReply.h"
#include "services/common/PCF.h"
#include "services/consent/LocationData.h"

namespace tindlewick {
namespace {

/// A member of a game server's payload, read as its handler reads it.
template <class T>
void ReadMember(const std::optional<Json>& payload, const char* name) {
  if (!payload) return;
  try {
    JsonHelper::FromValue<T>(payload->at(name));
  } catch (const JsonError&) {
  }
}

template <class T>
void Decode(const std::string& reply) {
  try {
    JsonHelper::DecodeJosn<T>(reply);
  } catch (const JsonError&) {
  }
}

}  // namespace
}  // namespace tindlewick

/// Reads the bytes as each of the replies of the servers that the client reads: the game server's envelope, bare, with
/// the payload of the registration and with the records of the login and of the players; the version check; and the
/// geolocation service. A malformed reply throws JsonError or reads as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  using Field = std::optional<std::string>;
  const std::string reply(AsText({data, size}));
  PCF::CheckNetMsgIsOk(reply);
  PCF::ReadVersionAnswer(reply);
  Decode<MessageItem<Field, Field, Field>>(reply);
  Decode<LocationData>(reply);
  const std::optional<Json> payload = ServerReply::Payload(true, reply, {"A", "B"}, "a reply");
  ReadMember<PlayerData>(payload, "A");
  ReadMember<PlayerGD>(payload, "B");
  ReadMember<UserBaseInfo>(payload, "A");
  ReadMember<std::vector<UserBaseInfo>>(payload, "A");
  ReadMember<std::int64_t>(payload, "B");
  return 0;
}
