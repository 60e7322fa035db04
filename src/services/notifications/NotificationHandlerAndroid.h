/*
 * Declares the Android form of the reminder interface, which passes scheduling and cancelling on
 * to an SDK and ignores permission requests.
 */
#pragma once

#include "services/notifications/INotificationHandler.h"

namespace tindlewick {

class NotificationHandlerAndroid final : public INotificationHandler {
 public:
  void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                            int delayInSeconds) override;
  void CancelNotification(int notificationID) override;
  void RequestNotificationPermission() override {}
};

}  // namespace tindlewick
