#pragma once

#include <memory>
#include <string>

#include "services/notifications/INotificationHandler.h"

namespace tindlewick {

/// The scene front end's reminders; the panels have NotificationManger. Whether the player wants them is for the
/// caller to check. Until `Init` has chosen a handler, nothing is scheduled.
class NotificationManager {
 public:
  static NotificationManager& instance();

  void Init();

  void ScheduleNotification(const std::string& title, const std::string& text, int id, int delaySeconds) {
    notificationHandler->ScheduleNotification(title, text, id, delaySeconds);
  }
  void CancelNotification(int id) { notificationHandler->CancelNotification(id); }
  void RequestNotificationPermission() { notificationHandler->RequestNotificationPermission(); }

 private:
  NotificationManager();

  std::unique_ptr<INotificationHandler> notificationHandler;
};

}  // namespace tindlewick
