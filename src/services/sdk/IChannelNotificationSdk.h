#pragma once

#include <optional>
#include <string>

#include "helpers/DateTime.h"
#include "helpers/Delegate.h"

namespace tindlewick {

struct ChannelNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string background;
  std::optional<int> notificationType;
  DateTime fireTime;
  bool autoCancel = false;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// Local notifications that go on a channel and get their ids from the SDK: those of the panel front end.
class IChannelNotificationSdk {
 public:
  virtual ~IChannelNotificationSdk() = default;

  virtual void Initialize() = 0;
  /// Gives the notification's id.
  virtual int Send(const ChannelNotification& notification, const std::string& channel) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;

  /// The id of a notification that fell due while the game ran.
  Event<int> onReceived;
};

}  // namespace tindlewick
