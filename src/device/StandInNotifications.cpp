/*
 * Puts two notification SDKs on one tray, where the sender keeps their ids apart. The channel side
 * hands out ids itself and hears of deliveries only once Initialize has run; the builder side
 * takes its ids from the caller.
 */
#include "device/StandInNotifications.h"

namespace tindlewick {

using enum NotificationTray::Sender;

void StandInChannelNotifications::Initialize() {
  // A second listener would report each delivery twice.
  if (std::exchange(isListening_, true)) return;
  NotificationTray::I().onDelivered.Add(this, &StandInChannelNotifications::OnDelivered);
}

int StandInChannelNotifications::Send(const ChannelNotification& notification, const std::string&) {
  NotificationTray& tray = NotificationTray::I();
  // Counting starts anew in each run, while the tray may hold reminders of the last: with 1 and 2
  // still scheduled, the first new id is 3. Reusing 1 would replace the old reminder.
  do ++lastId_;
  while (tray.IsScheduled(Channel, lastId_));
  // The tray compares due times with UtcNow, hence the conversion.
  tray.Schedule({Channel, lastId_, notification.title, notification.text, notification.fireTime.ToUniversalTime()});
  return lastId_;
}

NotificationStatus StandInChannelNotifications::Status(int id) const {
  if (displayed_.contains(id)) return NotificationStatus::Delivered;
  return NotificationTray::I().IsScheduled(Channel, id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void StandInChannelNotifications::Cancel(int id) {
  displayed_.erase(id);
  NotificationTray::I().Cancel(Channel, id);
}

void StandInChannelNotifications::CancelAllScheduled() { NotificationTray::I().CancelAll(Channel); }

void StandInChannelNotifications::OnDelivered(const NotificationTray::Entry& entry) {
  // The tray tells of both senders, whose ids may be equal.
  if (entry.sender != Channel) return;
  displayed_.insert(entry.id);
  onReceived(entry.id);
}

void StandInBuilderNotifications::Schedule(const BuiltNotification& notification) {
  // Stored as a point in time, so the delay goes on running while the game is closed.
  NotificationTray::I().Schedule({Builder, notification.id, notification.title, notification.text,
                                  DateTime::UtcNow().ClampedAdd(notification.delay)});
}

void StandInBuilderNotifications::Cancel(int id) { NotificationTray::I().Cancel(Builder, id); }

}  // namespace tindlewick
