#include "Headless.h"
#include "helpers/bytes/Bytes.h"
#include "services/bridge/SDKManager.h"

/// Hands the bytes to the game as a message of the Android side, which has handlers for the tags it answers under.
/// Malformed messages are logged and dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  static SDKManager& bridge = [&]() -> SDKManager& {
    Fuzzing::HeadlessEngine();
    SDKManager& manager = SDKManager::I();
    for (const char* tag : {SDKManager::kAdIdTag, SDKManager::kSharePicTag, SDKManager::kShareLinkTag}) {
      manager.AddEvent(tag, [](int, const std::string&) {});
    }
    return manager;
  }();
  bridge.AndroidToGame(std::string(AsText({data, size})));
  return 0;
}
