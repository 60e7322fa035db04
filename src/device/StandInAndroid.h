#pragma once

#include "services/sdk/IAdvertisingIdSource.h"
#include "services/sdk/IAndroidSide.h"

namespace tindlewick {

/// The Android side of the app, played by the desktop. A photo is the picture file of the setting
/// "standIns.photoFile", and the installed apps are "standIns.installedApps". Answers come in the next frame.
class StandInAndroid final : public IAndroidSide, public IAdvertisingIdSource {
 public:
  /// Both throw std::runtime_error for a name that the Android side does not have.
  AndroidRef FindClass(std::string_view name) override;
  AndroidValue Call(const AndroidRef& target, std::string_view method,
                    const std::vector<AndroidValue>& arguments) override;
  AndroidRef CurrentActivity() override { return {"activity"}; }

  void Request(Answer answer) override;
};

}  // namespace tindlewick
