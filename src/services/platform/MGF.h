#pragma once

#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/platform/PlatformStringManager.h"

/// The three services that MGFConfiguration starts for the scene front end.
namespace tindlewick::MGF {

inline NotificationManager& notifications = NotificationManager::instance();
inline PlatformStringManager& platformString = PlatformStringManager::instance();
inline AnalyticsManager& analytics = AnalyticsManager::instance();

}  // namespace tindlewick::MGF
