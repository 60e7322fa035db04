#pragma once

#include <string>

namespace tindlewick {

/// One platform's way to remind the player.
class INotificationHandler {
 public:
  virtual ~INotificationHandler() = default;

  virtual void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                                    int delayInSeconds) = 0;
  virtual void CancelNotification(int notificationID) = 0;
  virtual void RequestNotificationPermission() = 0;
};

}  // namespace tindlewick
