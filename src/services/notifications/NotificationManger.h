#pragma once

#include <string>

#include "framework/singletons/SingleObject.h"
#include "helpers/DateTime.h"
#include "helpers/Describe.h"

namespace tindlewick {

/// A reminder in the stored list.
struct NotifiItem {
  /// The platform's id, in decimal.
  std::string id;
  DateTime startTime;
  /// Seconds from `startTime`.
  int time = 0;
  int type = 0;
};
BOOST_DESCRIBE_STRUCT(NotifiItem, (), (id, startTime, time, type))

/// The panel front end's reminders; the scenes have NotificationManager. It keeps a list of what it has scheduled, so
/// that a screen may ask for the same reminder each time that it opens.
class NotificationManger : public SingleObject<NotificationManger> {
 public:
  /// The kinds of reminder; the first is that of the free bonus.
  static constexpr int SpecilBounds = 1;
  static constexpr int DaliySpin = 2;
  static constexpr const char* notifiDatakey = "notiManagerDataKey";

  /// The list as JSON, or empty.
  static std::string notificationData();
  static void SetNotificationData(const std::string& text);

  /// Reminds in `time` seconds, unless the player wants no reminders or this one is a repeat.
  void Notification(const std::string& titile, const std::string& content, int time, int type);
  void RemoveAllNotifiCation();
  void RemoveOverTime();

 protected:
  void OnCreate() override { RemoveOverTime(); }

 private:
  static bool CheckNowEventIsRepeat(int time, int type);
  static bool CheckIsSameTime(int time, DateTime startTimeDate, int oldTime);
  static bool CheckIsOverTime(int time, DateTime startTimeDate);
  static void AddNotiEvent(int time, int type, const std::string& id);
};

}  // namespace tindlewick
