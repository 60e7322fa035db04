#pragma once

#include <string>

namespace tindlewick {

/// The name of the platform, by which the services choose their behaviour.
class CurrentPlatform {
 public:
  static constexpr const char* EDITOR = "Editor";
  static constexpr const char* IOS = "iOS";
  static constexpr const char* ANDROID = "Android";
  static constexpr const char* FIREOS = "FireOS";

  static CurrentPlatform& instance();

  void SetPlatformToAmazon() { platform = FIREOS; }
  bool IsFireOS() const { return platform == FIREOS; }

  std::string platform;

 private:
  CurrentPlatform();
};

}  // namespace tindlewick
