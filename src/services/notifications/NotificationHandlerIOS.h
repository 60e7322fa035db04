/*
 * Accepts every reminder call and drops it, so NotificationManager can use its handler without
 * testing for a platform or null.
 */
#pragma once

#include "services/notifications/INotificationHandler.h"

namespace tindlewick {

/// Only Android has reminders.
class NotificationHandlerIOS final : public INotificationHandler {
 public:
  void ScheduleNotification(const std::string&, const std::string&, int, int) override {}
  void CancelNotification(int) override {}
  void RequestNotificationPermission() override {}
};

}  // namespace tindlewick
