#pragma once

#include <chrono>
#include <string>

namespace tindlewick {

struct BuiltNotification {
  int id = 0;
  std::string title;
  std::string text;
  /// The system's own sound, vibration and lights.
  bool useAllDefaults = false;
  bool autoCancel = false;
  std::chrono::milliseconds delay{0};
  std::string ticker;
  std::string color;
  std::string smallIcon;
};

/// Local notifications under ids of the game's choosing: those of the scene front end.
class IBuilderNotificationSdk {
 public:
  virtual ~IBuilderNotificationSdk() = default;

  /// Takes the place of any other with that id.
  virtual void Schedule(const BuiltNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
};

}  // namespace tindlewick
