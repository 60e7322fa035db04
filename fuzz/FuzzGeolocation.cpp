#include <cstdlib>

#include "engine/http/HttpClient.h"
#include "helpers/JsonHelper.h"
#include "services/consent/LocationData.h"
#include "services/consent/PrivacyConsentHandler.h"

/// Reads the bytes as the geolocation service's reply, as the consent handler does. A reply that reads names whether
/// the place is in the European Union, and writes a text that reads back to the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  const HttpTransfer reply{.done = true, .status = 200, .body = std::string(AsText({data, size}))};
  const std::optional<LocationData> place = PrivacyConsentHandler::ReadLocation(reply);
  if (!place) return 0;
  if (!place->location.is_eu) std::abort();
  const std::string written = JsonHelper::ToJson(*place);
  if (JsonHelper::ToJson(JsonHelper::DecodeJosn<LocationData>(written)) != written) std::abort();
  return 0;
}
