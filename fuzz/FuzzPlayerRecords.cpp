#include <cstdlib>

#include "data/player/PlayerData.h"
#include "data/player/PlayerGD.h"
#include "data/player/PlayerGOD.h"
#include "helpers/JsonHelper.h"

namespace tindlewick {
namespace {

/// A record that reads must write a text that reads back to the same record, or a save would change the player's
/// data. One that does not read throws JsonError, and the account data keeps its text aside.
template <class Record>
void RoundTrip(const std::string& text) {
  std::string written;
  try {
    written = JsonHelper::ToJson(JsonHelper::DecodeJosn<Record>(text));
  } catch (const JsonError&) {
    return;
  }
  if (JsonHelper::ToJson(JsonHelper::DecodeJosn<Record>(written)) != written) std::abort();
}

}  // namespace
}  // namespace tindlewick

/// Reads the bytes as each of the player's records, as they are stored in the account file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  const std::string text(AsText({data, size}));
  RoundTrip<PlayerData>(text);
  RoundTrip<PlayerGD>(text);
  RoundTrip<PlayerGOD>(text);
  return 0;
}
