/*
 * Detects the platform's name once, on the first call of instance(). SetPlatformToAmazon can
 * replace it afterwards, which does not affect choices already made from the old name.
 */
#include "services/platform/CurrentPlatform.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace tindlewick {
namespace {

const char* DetectPlatform() {
  const std::string model = Engine::I().DeviceModel();
  switch (Engine::I().GetPlatform()) {
    case Platform::Editor: return CurrentPlatform::EDITOR;
    case Platform::iOS: return CurrentPlatform::IOS;
    case Platform::FireOS: return CurrentPlatform::FIREOS;
    case Platform::Android:
      // An Android build also counts as FireOS when the device model contains "Amazon", matched
      // with that exact case.
      return model.find("Amazon") == std::string::npos ? CurrentPlatform::ANDROID : CurrentPlatform::FIREOS;
    case Platform::macOS: break;
  }
  Log::Warning("Unsupported platform: " + model);
  return CurrentPlatform::EDITOR;
}

}  // namespace

CurrentPlatform& CurrentPlatform::instance() {
  static CurrentPlatform current;
  return current;
}

CurrentPlatform::CurrentPlatform() : platform(DetectPlatform()) {}

}  // namespace tindlewick
