/*
 * Forwards reminders to the Android notification SDK. The caller's id is the only link between
 * ScheduleNotification and CancelNotification, so whoever schedules a reminder must keep its
 * number to be able to cancel it.
 */
#include "services/notifications/NotificationHandlerAndroid.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "services/sdk/IBuilderNotificationSdk.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {

void NotificationHandlerAndroid::ScheduleNotification(const std::string& title, const std::string& text,
                                                      int notificationID, int delayInSeconds) {
  Log::Debug(fmt::format("ScheduleNotification: {} / {} / {}", text, notificationID, delayInSeconds));
  // The delay is relative and in whole seconds, so 90 means a minute and a half from this call. It
  // is passed on without a range check, and the text also serves as the ticker.
  Sdks::I().builderNotifications->Schedule({.id = notificationID,
                                            .title = title,
                                            .text = text,
                                            .useAllDefaults = true,
                                            .autoCancel = true,
                                            .delay = std::chrono::seconds(delayInSeconds),
                                            .ticker = text,
                                            .color = "#E61400",
                                            .smallIcon = "default_icon"});
}

void NotificationHandlerAndroid::CancelNotification(int notificationID) {
  Sdks::I().builderNotifications->Cancel(notificationID);
}

}  // namespace tindlewick
