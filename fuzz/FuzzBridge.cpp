#include "Headless.h"
#include "helpers/bytes/Bytes.h"
#include "services/bridge/SDKManager.h"
#include "services/social/FacebookManager.h"

/// Hands the bytes to the game as a message of the Android side, with the game's own handlers for the photo and the
/// shares. That of the advertising id starts a web request, so a silent one stands in for it. Malformed messages are
/// logged and dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tindlewick;
  static SDKManager& bridge = [&]() -> SDKManager& {
    Fuzzing::HeadlessEngine();
    SDKManager& manager = SDKManager::I();
    FacebookManager::I().Init();
    manager.AddEvent(SDKManager::kAdIdTag, [](int, const std::string&) {});
    return manager;
  }();
  bridge.AndroidToGame(std::string(AsText({data, size})));
  return 0;
}
