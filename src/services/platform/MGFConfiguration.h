#pragma once

#include "engine/scene/Component.h"

namespace tindlewick {

/// Starts the services of MGF, once in a process. Its node also carries a PlatformStringConfiguration and an
/// AnalyticsConfiguration, as in the template "Services/MGFConfiguration".
class MGFConfiguration : public Component {
 public:
  static inline bool isInitialised = false;
  static inline bool startedWithoutInternetConnection = false;

  void Init();
  void InitPlatformString();
  void InitNotifications();
  void InitAnalytics();
  void InitAds() {}

  bool Notifications = false;
  bool Analytics = false;
  /// Makes the platform FireOS whatever the device is.
  bool isAmazon = false;
  /// Services that this game does not start from here.
  bool CloudSave = false;
  bool Achievements = false;
  bool Leaderboards = false;
  bool Ads = false;
  bool Sharing = false;

 protected:
  void OnCreate() override;

  TEMPLATE_FIELDS(MGFConfiguration, Component, Notifications, Analytics, isAmazon, CloudSave, Achievements,
                  Leaderboards, Ads, Sharing)
};

/// Marks the node of the FireOS game services, which MGFConfiguration destroys on any other platform.
class FireOSGameServices : public Component {};

}  // namespace tindlewick
