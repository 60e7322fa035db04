/*
 * Schedules reminders through SDKManager and mirrors them in a JSON list in the stored settings.
 * Notification checks that list for a repeat before it asks the SDK, and AddNotiEvent extends it
 * afterwards. RemoveOverTime prunes entries that have fallen due, as happens when the object is
 * created.
 */
#include "services/notifications/NotificationManger.h"

#include "data/player/PlayerGD.h"
#include "services/bridge/SDKManager.h"
#include "services/common/CheckedJson.h"

namespace tindlewick {
namespace {

/// Two reminders of a kind that fall due closer together than this are one.
constexpr double kRepeatSeconds = 10;

std::vector<NotifiItem> StoredItems() { return CheckedJson::StoredList<NotifiItem>(NotificationManger::notifiDatakey); }

double SecondsSince(DateTime time) { return (DateTime::Now() - time).TotalSeconds(); }

}  // namespace

std::string NotificationManger::notificationData() { return Engine::I().Stored().GetString(notifiDatakey); }

void NotificationManger::SetNotificationData(const std::string& text) {
  Engine::I().Stored().SetString(notifiDatakey, text);
}

void NotificationManger::Notification(const std::string& titile, const std::string& content, int time, int type) {
  if (!PlayerGD::r().CanNotifications || time <= 0 || CheckNowEventIsRepeat(time, type)) return;
  // The item is stored only when the SDK reports an id, since the list needs it; startTime is
  // therefore the moment of that report.
  SDKManager::I().CustomNotification(time, titile, content,
                                     [time, type](const std::string& id) { AddNotiEvent(time, type, id); });
}

void NotificationManger::RemoveAllNotifiCation() {
  // The list must go together with the reminders, or a later request could be refused as a repeat
  // of one that was cancelled.
  SetNotificationData("");
  SDKManager::I().RemoveAllNotifiCation();
}

void NotificationManger::RemoveOverTime() {
  if (notificationData().empty()) return;
  std::vector<NotifiItem> items = StoredItems();
  std::erase_if(items, [](const NotifiItem& item) { return CheckIsOverTime(item.time, item.startTime); });
  SetNotificationData(JsonHelper::ToJson(items));
}

bool NotificationManger::CheckNowEventIsRepeat(int time, int type) {
  return std::ranges::any_of(StoredItems(), [&](const NotifiItem& item) {
    return item.type == type && CheckIsSameTime(time, item.startTime, item.time);
  });
}

bool NotificationManger::CheckIsSameTime(int time, DateTime startTimeDate, int oldTime) {
  // Compares due moments, not delays. With an old reminder of 3600 seconds set 600 seconds ago, a
  // new one in 3000 gives 600 + 3000 - 3600 = 0, a repeat; one in 3020 gives 20 and is scheduled.
  return std::abs(SecondsSince(startTimeDate) + time - oldTime) < kRepeatSeconds;
}

bool NotificationManger::CheckIsOverTime(int time, DateTime startTimeDate) {
  return SecondsSince(startTimeDate) > time;
}

void NotificationManger::AddNotiEvent(int time, int type, const std::string& id) {
  std::vector<NotifiItem> items = StoredItems();
  items.push_back({id, DateTime::Now(), time, type});
  SetNotificationData(JsonHelper::ToJson(items));
}

}  // namespace tindlewick
