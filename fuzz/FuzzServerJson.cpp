#include <optional>

#include "helpers/JsonHelper.h"
#include "helpers/messages/MessageItem.h"
#include "services/common/PCF.h"
#include "services/consent/LocationData.h"

/// Reads the bytes as each of the replies of the servers that the client reads: the game server's envelope, bare and
/// with the payload of the registration, the version check and the geolocation service. A malformed reply throws
/// JsonError or reads as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  using Field = std::optional<std::string>;
  const std::string reply(AsText({data, size}));
  PCF::CheckNetMsgIsOk(reply);
  PCF::ReadVersionAnswer(reply);
  try {
    JsonHelper::DecodeJosn<MessageItem<Field, Field, Field>>(reply);
  } catch (const JsonError&) {
  }
  try {
    JsonHelper::DecodeJosn<LocationData>(reply);
  } catch (const JsonError&) {
  }
  return 0;
}
