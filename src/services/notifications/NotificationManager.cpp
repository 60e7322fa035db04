/*
 * Picks the reminder handler by the platform's name. The manager begins with the handler that does
 * nothing, and Init swaps it for the one in the table, so the name must be final before Init runs.
 */
#include "services/notifications/NotificationManager.h"

#include <map>

#include "services/notifications/NotificationHandlerAndroid.h"
#include "services/notifications/NotificationHandlerIOS.h"
#include "services/platform/CurrentPlatform.h"
#include "services/platform/HandlerCreator.h"

namespace tindlewick {

NotificationManager& NotificationManager::instance() {
  static NotificationManager manager;
  return manager;
}

NotificationManager::NotificationManager() : notificationHandler(std::make_unique<NotificationHandlerIOS>()) {}

void NotificationManager::Init() {
  const std::map<std::string, std::unique_ptr<INotificationHandler> (*)()> handler = {
      {CurrentPlatform::IOS, HandlerCreator<NotificationHandlerIOS>::Create<INotificationHandler>},
      {CurrentPlatform::EDITOR, HandlerCreator<NotificationHandlerIOS>::Create<INotificationHandler>},
      {CurrentPlatform::ANDROID, HandlerCreator<NotificationHandlerAndroid>::Create<INotificationHandler>},
      {CurrentPlatform::FIREOS, HandlerCreator<NotificationHandlerAndroid>::Create<INotificationHandler>},
  };
  // The editor shares the silent handler, and FireOS shares Android's. A name outside the table
  // makes at() throw std::out_of_range and leaves the old handler in place.
  notificationHandler = handler.at(CurrentPlatform::instance().platform)();
}

}  // namespace tindlewick
